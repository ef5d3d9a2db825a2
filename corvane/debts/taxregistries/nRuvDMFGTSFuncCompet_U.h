#pragma once
// The FGTS deposits of a contract per competence: due and paid, monthly and
// 13th salary, with the additional and the bases; the due and payment dates
// are proposed from the competence (BUSCARDATAVENCFGTS).
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

class TnRuvDMFGTSFuncCompet : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void nClientDataSetChange(fw::TnField& campo) override;
};

class TnRuvDCFGTSFuncCompet : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
};

// The twelve amounts as the form lays them: a row per kind, the monthly and
// the 13th-salary column.
struct TnLinhaValoresFGTS {
  const char* titulo;
  const char* mensal;
  const char* decimoTerceiro;
};
inline constexpr TnLinhaValoresFGTS kGradeValoresFGTS[] = {
    {"Depósito Devido", "VALORNORMDEVIDO", "VALOR13DEVIDO"},
    {"Depósito Recolhido", "VALORNORMRECOL", "VALOR13RECOL"},
    {"Adicional Devido", "VALORADICNORMDEV", "VALORADIC13DEVIDO"},
    {"Adicional Recolhido", "VALORADICNORMRECOL", "VALORADIC13RECOL"},
    {"Base Devida", "BASENORMDEVIDA", "BASE13DEVIDA"},
    {"Base Recolhida", "BASENORMRECOL", "BASE13RECOL"},
};

}  // namespace corvane

namespace nRuvDMFGTSFuncCompet_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFGTSFuncCompet_U
