/*
 * Supplies the admission tables' stored values, their names and the order they are written in. The
 * three lists depend on the position of each member in the enum, so a change there must be carried
 * into all of them.
 */
#include "nRuvPersistirDadosAdmissaoEnum_U.h"

namespace corvane {

std::vector<std::int32_t> TnPersistirDadosAdmissaoEnum::ListaValores() {
  std::vector<std::int32_t> v;
  for (std::int32_t i = 0; i <= 20; ++i) v.push_back(i);
  return v;
}

std::vector<std::string> TnPersistirDadosAdmissaoEnum::ListaNomes() {
  // Names follow enum order, not writing order: position 2 is FuncCargo and position 3
  // FuncContrato.
  return {"FuncPessoa",    "PeriodoAquis",   "FuncCargo",        "FuncContrato",           "FuncAdicional",
          "FuncEscalaValeTransp", "FuncCTPS", "FuncSalario",     "FuncLegais",             "FuncQualif",
          "FuncLocal",     "FuncEscalaValeRefeicao", "FuncEstabil", "FuncEscala",          "FuncPix",
          "FuncSindicato", "FuncSeguro",     "FuncSeguroProp",   "FuncLocalCtb",           "FuncContrIntermitente",
          "Dependente"};
}

const std::vector<TnPersistirDadosAdmissaoEn>& OrdemPersistenciaAdmissao() {
  static const std::vector<TnPersistirDadosAdmissaoEn> ordem = [] {
    std::vector<TnPersistirDadosAdmissaoEn> r;
    // Stored values in writing order: 0 and 3 put FuncPessoa before FuncContrato. Each of 0 to 20
    // appears once; a value left out would never be written.
    for (int v : {0, 3, 8, 1, 5, 11, 16, 17, 18, 19, 20, 2, 10, 13, 7, 6, 14, 9, 4, 12, 15})
      r.push_back(static_cast<TnPersistirDadosAdmissaoEn>(v));
    return r;
  }();
  return ordem;
}

}  // namespace corvane
