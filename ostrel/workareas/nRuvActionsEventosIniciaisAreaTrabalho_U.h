#pragma once
// The initial-load items of the eSocial work areas
// (TnRuvActionsEventosIniciaisAreaTrabalho), one per user context through
// fw::TnSingleton and on the context's utility registry while it lives:
// each handler asks the face that runs the area to open one process of the
// eSocial packages by class name for the selected company (gCodigoEmpresa),
// its parameters filled, which the person then confirms on its own screen;
// a process this installation lacks is refused as any absent class is. And
// whether the active company (gCodigoEmpresaAtiva, else the selected
// gCodigoEmpresa, as nEmpresaSelecionada_U.h reads it) sends to production: the
// smallest TIPOAMBIENTE of its ESOCIALCFG rows is 1 (no row: not production).
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/modules/nUtilitarios_U.h"

namespace fw {
class TnDM;
}  // namespace fw

namespace ostrel {

inline constexpr const char* kClasseGerarEventosIniciais = "TnRuvDPeSocialGerarEventosIniciais";
inline constexpr const char* kClasseGerarEventosIniciaisPeriodicos = "TnRuvDPeSocialGerarEventosIniciaisPeriodicos";
inline constexpr const char* kClasseExclusaoESocialTransacao = "TnRuvDPExclusaoESocialTransacao";

// A process to open and its parameters, as the handlers ask it.
struct TnAberturaEventosIniciais {
  std::string classe;
  std::vector<std::pair<std::string, std::string>> parametros;
};

class TnRuvActionsEventosIniciaisAreaTrabalho {
 public:
  TnRuvActionsEventosIniciaisAreaTrabalho();

  void btnGerarEVentosIniciaisClick(fw::TnDM& area);
  void btnGerarEVentosIniciaisTabelaClick(fw::TnDM& area);
  void btnGerarEVentosIniciaisNaoPeriodicoClick(fw::TnDM& area);
  void btnGerarEventosPeriodicosClick(fw::TnDM& area);
  void btnExcluirEventosTransacaoClick(fw::TnDM& area);

  bool TemESocialCfgProducao() const;

  // What each handler opens (pCompet: the moment given).
  static TnAberturaEventosIniciais GerarEventosIniciais(int tipoEvento);
  static TnAberturaEventosIniciais GerarEventosPeriodicos(const std::string& agora);
  static TnAberturaEventosIniciais ExcluirEventosTransacao();

 private:
  static void Abrir(fw::TnDM& area, const TnAberturaEventosIniciais& abertura);
  fw::TnRegistroUtilitario registro_;
};

}  // namespace ostrel
