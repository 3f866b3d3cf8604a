#pragma once

// What is reported when a shop window or a question about a purchase closes.

enum class BankType
{
    Small = 2
};

enum class BankCurrencyType
{
    Soft = 1
};

enum class BankCloseReason
{
    Purchase = 1,
    Canceled = 2,
    Left = 3
};
