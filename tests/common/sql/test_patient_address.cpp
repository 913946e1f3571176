/*
 * Checks that patientAddressJoin builds a lateral join that matches address rows on adr.nocmfk
 * against the given id column and names the row with the given alias. The join is LEFT by default
 * and a plain JOIN when AddressJoin::Inner is asked for. An id or alias that is not a plain name
 * throws std::invalid_argument before any SQL text comes out.
 */
#include "common/sql/PatientAddress.h"

#include <gtest/gtest.h>
#include <stdexcept>

using common::sql::AddressJoin;
using common::sql::patientAddressJoin;

TEST(PatientAddressJoin, KeepsTheJoinKindAndNamesTheRow) {
    const QString left = patientAddressJoin("pm.id", "alm");
    EXPECT_TRUE(left.startsWith("LEFT JOIN LATERAL")) << left.toStdString();
    EXPECT_TRUE(left.endsWith(") alm ON true")) << left.toStdString();
    EXPECT_TRUE(left.contains("adr.nocmfk = pm.id")) << left.toStdString();
    const QString inner = patientAddressJoin("p.id", "a", AddressJoin::Inner);
    EXPECT_TRUE(inner.startsWith("JOIN LATERAL")) << inner.toStdString();
}

// Each pair is refused for its own reason: SQL after a semicolon, trailing clause text, an empty
// id, a dotted alias (dots are allowed only in the id) and a number in place of a column name.
TEST(PatientAddressJoin, RefusesAnythingButNames) {
    for (const auto& [id, alias] : {std::pair{"pm.id; DROP TABLE x", "alm"}, {"pm.id", "alm ON true --"},
                                    {"", "alm"}, {"pm.id", "a.b"}, {"1", "alm"}})
        EXPECT_THROW(patientAddressJoin(id, alias), std::invalid_argument) << id << " / " << alias;
}
