#pragma once
// The guide service processes' base (TnRuvDPGuiaAutomatizadaRegistrosApiBase):
// the list rows of one status loaded into a working dataset through the list
// loader (made and freed by class name), filtered per transmission route and
// handed to the route's strategy. The send, poll and portal-update processes
// derive from it; the base's own entry (the work area's) refuses to run any
// route itself.
//
//   proc.ConfigurarDataset(lista);  // the caller's field definitions (optional)
//   proc.Processar();                // or Executar, outside a transaction
//
// nClientDataSet carries the list fields (CriarDataSetListaGuia), replaced by
// the caller's definitions through ConfigurarDataset; with none, Executar
// refuses ("Atribua o dataset através do método ..."). The strategies write
// each row in a transaction of its own, so the work runs after the
// process's transaction 1 (or at once when Executar is called outside one):
// rows written before a failure stay written.
//
// The run's message tree is shown only when the job service runs the process
// (EhExecutorVorn); nothing is said at the end of a run otherwise. Destroying
// a process drops the guide service's token, so that the next run asks a
// fresh one.
//
// Filters of the routes (FiltroRotaGuia), literals as the dataset filters
// write them and today as 'yyyy-mm-dd'; the Integra Contador clause
// (ClausulaRotaGuia) closes routes 1 and 2:
//   send 1   ENVIOU1299 'Sim', the R-2099 closing neither 'Não' nor
//            'Pendente' (or none), TRANSDCTFWEB 'Sim', DIAINICIOCONSULTA by
//            today, a DCTFWeb apuração (40, 41), route 1 or none yet
//   send 2   the same without TRANSDCTFWEB, route 2 or none yet
//   send 3   DIAINICIOCONSULTA by today, apuração 42 or 43
//   poll n   route n or none yet
//   kiv 2    route 2 and an observation holding "EnviandoParaKiv"
//   kiv 3    an observation holding "Enviando para o Kiv", apuração 42 or 43
// ("none yet" is TIPOENVIOAPI 0 or empty.)
#include <functional>
#include <memory>
#include <string>

#include "corvane/guides/api/nRuvTipoIntegracaoGuiaAutomatizada_U.h"
#include "corvane/guides/nStatusGuiaAutomatizada_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace fw {
class TnClientDataSet;
}

namespace corvane {

inline constexpr const char* kMsgAtribuaDatasetGuias =
    "Atribua o dataset através do método TnRuvDPGuiaAutomatizadaRegistrosApiBase.ConfigurarDataset";
inline constexpr const char* kCaptionGuiasAutomatizadas = "Guias Automatizadas";

enum class TnProcessoApiGuia { Envio, Consulta, AtualizacaoKiv };

// The pieces of those filters the control screen's speed-up shares: route
// `rota` or none given yet, and the EFD-Reinf closing neither "Não" nor
// "Pendente" (or none).
std::string FiltroRotaOuNenhumaGuia(int rota);
std::string FiltroFechamentoReinfGuia();

// The filter of a process's route for the day `hoje` (see above).
std::string FiltroRotaGuia(TnProcessoApiGuia processo, int rota, const fw::TnData& hoje);

// The strategy of a route: the installed Integra Contador integration for 2
// (null when none is), the guide service's for 1, the automations
// service's for 3.
TnIntegracaoGuia EstrategiaDaRotaGuia(int rota);

class TnRuvDPGuiaAutomatizadaRegistrosApiBase : public report::TnDMPowerParam {
 public:
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void Executar() override;
  void DepoisExecutareFecharTransacao() override;

  TnRuvDPGuiaAutomatizadaRegistrosApiBase& ConfigurarDataset(const fw::TnClientDataSet& ADataSet);
  // The rows of the status in the working dataset (its filter off); their number.
  int CarregarDataSetAux(TnStatusGuiaAutomatizada AStatus);

  fw::TnClientDataSet& nClientDataSet() { return *FClientDataSet; }
  // The working dataset, made on first use with nClientDataSet's fields.
  fw::TnClientDataSet& ClientDataSetAux();

 protected:
  // The work of the concrete process.
  virtual void ExecutaIntegracaoAPI();
  // The working dataset filtered to a route.
  virtual void FiltrarRegistrosAPI(int ATipoEnvio);
  void ConfigurarDataSetBase(const fw::TnClientDataSet& ADataSet);
  void FiltrarRota(TnProcessoApiGuia processo, int rota);
  // The rows of `status`, then each route of `rotas` on its own view: the
  // operation runs for a route whose view has rows.
  void ExecutarPorRota(TnStatusGuiaAutomatizada status, std::initializer_list<int> rotas,
                       const std::function<void(int rota, fw::TnClientDataSet& linhas)>& operacao);

 private:
  void ExecutarIntegracao();

  std::unique_ptr<fw::TnClientDataSet> FClientDataSet;
  std::unique_ptr<fw::TnClientDataSet> FClientDataSetAux;
  bool FIntegracaoPendente = false;
};

}  // namespace corvane

namespace nRuvDPGuiaAutomatizadaRegistrosApiBase_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPGuiaAutomatizadaRegistrosApiBase_U
