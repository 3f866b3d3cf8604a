#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <variant>

// What the loading of content tells the loading screen. Shares run from 0 to 1.

struct ContentListAndMetaLoadingProgress
{
    float Progress;
};

struct LocalAssetBundleLoadingProgress
{
    /// From 1.
    int BundleIndex;
    int TotalBundlesNumber;
};

struct RemoteAssetBundleLoadingProgress
{
    /// From 1.
    int BundleIndex;
    int TotalBundlesNumber;
    /// Both of the current bundle.
    float CurrentProgressInMbs;
    float TotalMbsToDownload;
    float OverallRemoteBundlesProgress;
};

struct CachingDynamicAssetsProgress
{
    /// From 0.
    int CurrentBundleIndex;
    int TotalBundlesAmount;
};

using IProgressReport = std::variant<ContentListAndMetaLoadingProgress, LocalAssetBundleLoadingProgress,
                                     RemoteAssetBundleLoadingProgress, CachingDynamicAssetsProgress>;
using ProgressReporter = std::function<void(const IProgressReport&)>;
using PercentageProgress = std::function<void(float share)>;

/// Maps a step's share into the stretch that it takes of a longer job.
[[nodiscard]] inline PercentageProgress Stretch(PercentageProgress whole, float start, float length)
{
    return [=](float share) { whole(start + length * share); };
}

/// Why content could not be loaded. The steps of loading throw it; the bundle loader catches and reports it.
class IErrorReport : public std::runtime_error
{
    using runtime_error::runtime_error;
};
using ErrorReporter = std::function<void(const IErrorReport&)>;

class FileLoadingError final : public IErrorReport
{
public:
    explicit FileLoadingError(const std::string& description)
        : IErrorReport("[FileLoadingError: Description=" + description + "]")
    {}
};

class NotEnoughSpaceError final : public IErrorReport
{
public:
    NotEnoughSpaceError(std::int64_t storageSpaceRequired, std::int64_t storageSpaceAvailable)
        : IErrorReport(fmt::format("[NotEnoughSpaceError: StorageSpaceRequired={0}, StorageSpaceAvailable={1}]",
                                   storageSpaceRequired, storageSpaceAvailable))
    {}
};

class NotEnoughMetaInformation final : public IErrorReport
{
public:
    NotEnoughMetaInformation() : IErrorReport("NotEnoughMetaInformation") {}
};
