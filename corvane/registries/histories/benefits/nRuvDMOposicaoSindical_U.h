#pragma once
// The union-contribution opposition: per company, union and competence range
// (OPOSICAOSINDICAL) the workers of that union (OPOSICAOSINDICALDET) and,
// for each of the union's four deductions, whether the worker opposed it.
// A worker is listed only for a union the contract's union history holds,
// and in no two periods of the same union that share a competence. The
// registry is offered, and its right checked, only where the installation
// enables it (TAVIREL_OPOSICAO_SINDICAL).
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nModosHost_U.h"

namespace corvane {

inline constexpr const char* kClasseOposicaoSindical = "TnRuvDMOposicaoSindical";
inline constexpr const char* kClasseOposicaoSindicalDet = "TnRuvDMOposicaoSindicalDet";

inline constexpr const char* kMsgCompetFinalOposicao =
    "Competência Final não pode ser menor que a Competência Inicial";
inline constexpr const char* kMsgFuncionarioForaSindicato = "Funcionário não pertencente ao sindicato selecionado!";
inline constexpr const char* kMsgFuncionarioEmOutraOposicao =
    "Funcionário já está dentro uma competência inicial/final de outra oposição de contribuição sindical. Revise!";

// The installation switch of the registry's menu entry and right.
bool HabilitaOposicaoSindical();

class TnRuvDMOposicaoSindical : public fw::TnDMClientDataSet {
 public:
  // Its menu entry, and its right, only when the installation enables it.
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar, const fw::TnModulos& rodando);
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void DataModuleCreate() override;
  void ValidarDado() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void nClientDataSetBeforePost() override;
};

class TnRuvDMOposicaoSindicalDet : public fw::TnDMClientDataSet {
 public:
  // Under its period's right, and offered to the web client.
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar, const fw::TnModulos& rodando);
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void ValidarDado() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void nClientDataSetBeforePost() override;

 private:
  void ChecarSindicatoDoFuncionario();
  void ChecarOutraOposicao();
  // The period's final competence: the master's row when it is this
  // period's, else the saved period's; the start itself when neither has one.
  fw::TnData CompetFinalDoPeriodo(fw::TnData inicial);
};

class TnRuvDCOposicaoSindical : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
};

class TnRuvDCOposicaoSindicalDet : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
};

}  // namespace corvane

namespace nRuvDMOposicaoSindical_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMOposicaoSindical_U
