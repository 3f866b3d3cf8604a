#include "engine/scene/Fields.h"

/// Numbers an object of a city screen's template, for content tools.
class CityScreenObject final : public Component
{
public:
    static void Describe(Fields<CityScreenObject>& fields) { fields.Optional("m_id", &CityScreenObject::m_id); }

    int m_id = 0;
};
REGISTER_CLASS(CityScreenObject);
