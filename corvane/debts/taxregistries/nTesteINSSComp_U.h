#pragma once
// The INSS compensation registries' test fixture: a credit and an offset of
// the demo company's head office, seeded as the calculation or a person left
// them.
#include <cstdint>
#include <string>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {

class TnTesteINSSComp : public fw::teste::TnTesteModulo {
 protected:
  void SemearCredito(std::int64_t codigo, const char* compet, int origemDado, const char* realizada,
                     int estab = 1) {
    using fw::teste::Data;
    Semear("INSSCOMP", {{"CODIGOEMPRESA", 1},
                        {"CODIGOINSSCOMP", codigo},
                        {"TIPOORIGEMCOMP", 1},
                        {"CODIGOESTAB", estab},
                        {"COMPET", Data(compet)},
                        {"COMPETCORRECAO", Data(compet)},
                        {"COMPETINISEFIP", Data(compet)},
                        {"COMPETFINSEFIP", Data(compet)},
                        {"VALORORIG", fw::teste::Dec("1000.00")},
                        {"PERCCOMPENS", fw::teste::Dec("30.00")},
                        {"FORMACORRECAO", 2},
                        {"COMPENSREALIZ", std::string(realizada)},
                        {"ORIGEMDADO", origemDado}});
  }
  void SemearOffset(std::int64_t credito, const char* competComp, int ordem, int origemDado, int estab = 1) {
    Semear("INSSCOMPDET", {{"CODIGOEMPRESA", 1},
                           {"CODIGOINSSCOMP", credito},
                           {"ORDEM", ordem},
                           {"CODIGOESTAB", estab},
                           {"COMPETCOMP", fw::teste::Data(competComp)},
                           {"TIPOGPS", 1},
                           {"VALORTOTAL", fw::teste::Dec("100.00")},
                           {"ORIGEMDADO", origemDado}});
  }
};

}  // namespace corvane
