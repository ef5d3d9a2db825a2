#pragma once
// "Execução Guias Automatizadas" (TnRuvDPExecucaoGuiaAutomatizada): asks the
// guide list of one configuration, one competence and the apuração types
// checked, and runs the list builder (TnRuvDPGravarListaGuiaAutomatizada,
// made and freed by class name) inside this screen's message tree. The
// builder writes each row in a transaction of its own, so it runs after the
// screen's own transaction: rows written before a failure stay.
//
// The check list "Tipo de Apuração" (items 0 DCTFWeb - Mensal 40, 1 DCTFWeb -
// Anual 41, 2 FGTS Digital - Mensal 42, 3 FGTS Digital - Rescisório 43) keeps
// to the configuration and the competence (outside the HTTP executor):
//   - the configuration's families (CFGAUTOMGUIAS.TIPOGUIA): items 0 and 2
//     disabled and unchecked, item 3 disabled; "0" enables and checks item
//     0, "1" item 2 (item 3 is never offered: termination guides are asked
//     per worker);
//   - December: item 1 is enabled (unchecked) only for a December competence;
//   - checking item 1 clears and disables items 0 and 2 (the annual guide is
//     asked alone); unchecking it configures the list again.
// A change of any other parameter configures the list again. Inside the job
// service a valid hidden pDataInicial becomes the competence and nothing
// else happens.
//
// TnRuvDPExecucaoGuiaAutomatizadaPirl is the same process for the suite's
// automation product: no access-right control, its three parameters shown
// and required, no reaction to parameter changes, a valid pDataInicial as
// the competence. As a procedure of that product the competence is hidden
// and optional (ConfigurarPirlProcedimento).
//
//   tavirel run TnRuvDPExecucaoGuiaAutomatizada --company 1 --param pCodigoConfigGuiaAutomatizada=1
//     --param pCompet=03/2025 --param "pTipoApuracaoGuia=40;42"
#include <string>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/report/nConfigPirlProcedimento_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

inline constexpr const char* kCaptionExecucaoGuiasAutomatizadas = "Execução Guias Automatizadas";

class TnRuvDPExecucaoGuiaAutomatizada : public report::TnDMPowerParam, public report::IConfigPirlProcedimento {
 public:
  void DataModuleCreate() override;
  void CriarParametros() override;
  void Executar() override;
  void DepoisExecutareFecharTransacao() override;
  void ParamChange(const report::TnpqParamItem& item) override;
  void ConfigurarPirlProcedimento() override;

  // The check list from the configuration's families ("0;1").
  void ConfigurarCheckList(const std::string& AConfig);

 protected:
  void DepoisConfigurar();
  // The parameter-change rules switched off (the automation variant).
  void DesligarMudancaParametros() { reagirMudancas_ = false; }
  // A valid pDataInicial as the competence.
  void CompetenciaDaDataInicial();

 private:
  void ConfigurarDaConfiguracao(const std::string& codigo);
  void RegraDezembro();
  void CliqueCheckList();
  bool Marcado(std::size_t indice) const;
  void Marcar(std::size_t indice, bool marcado);
  void Habilitar(std::size_t indice, bool habilitado);

  bool reagirMudancas_ = true;
  bool configurando_ = false;
  bool item1Marcado_ = false;
  bool executar_ = false;
};

class TnRuvDPExecucaoGuiaAutomatizadaPirl : public TnRuvDPExecucaoGuiaAutomatizada {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
  void DataModuleCreate() override;
};

}  // namespace corvane

namespace nRuvDPExecucaoGuiaAutomatizada_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPExecucaoGuiaAutomatizada_U
