#pragma once
// "Gerar Eventos Periódicos": for a company (or each company of a processing
// group, with the group's establishments) and a competence, records the
// EFD-Reinf periodic events chosen in pEventos, in the order the text lists
// them, through the generator of each (nRuvEFDReinfEventosPeriodicosFabrica_U.h),
// scheduled (1) or on demand (2, the default), with the panel's filters of
// establishments, other companies, persons, partners, beneficiaries abroad
// and third parties. Everything is told in the run's message tree, under a
// node per company and one per event; after a company's events, when R-4010
// or R-4020 was chosen, a warning for each withheld-tax computation of the
// fiscal module the competence lacks (PERIODOAPURADOFISRETIDO 20, 27, 50).
// The work-area variant only adds the two work-area entries.
#include <string>
#include <vector>

#include "platform/bookkeeping/nRuvEDFReinfGerarEventosPeriodicosRecord_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {

inline constexpr const char* kCaptionGerarEventosPeriodicos = "Gerar Eventos Periódicos";
inline constexpr const char* kMsgEmpresaInvalidaPeriodicos = "O código da empresa informado não é válido!";
inline constexpr const char* kMsgCompetenciaInvalidaPeriodicos = "Informe uma competência válida!";
inline constexpr const char* kMsgFalhaEventosPeriodicos =
    "Não foi possível finalizar a geração dos eventos periódicos!\r\nMensagem Original: ";
inline constexpr const char* kMsgSemApuracaoIRRFRetido = "Atenção, não existe apuração de IRRF retido no período!";
inline constexpr const char* kMsgSemApuracaoPISCOFINSCSLLRetido =
    "Atenção, não existe apuração de PIS/COFINS/CSLL retido no período!";
inline constexpr const char* kMsgSemApuracaoCOSIRFRetido = "Atenção, não existe apuração de COSIRF retido no período!";

// The rule of the expression function "HABILITAROUTRAEMPRESAEVENTOSPERIODICOS"
// (the panel's other-company list): the events, a ";"-list, hold R-2010,
// R-2020, R-2030 or R-2040 (1 to 4), the events that read other companies.
bool HabilitarOutraEmpresaEventosPeriodicos(const std::string& eventos);
// Whether a ";"-list of codes holds any code of another.
bool ListaContemAlgum(const std::string& lista, const std::string& codigos);

class TnRuvDPEFDReinfGerarEventosPeriodicos : public report::TnDMPowerParam {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
  void DataModuleCreate() override;
  void CriarParametros() override;
  void ValidarDado() override;
  // The generation runs after the run's own transaction 1 (DepoisExecutareFecharTransacao),
  // so that each transaction is recorded in one of its own and what an
  // event recorded stays when a later one fails.
  void DepoisExecutareFecharTransacao() override;

  const bookkeeping::TnConfEventosPeriodicos& Configuracao() const { return FConfiguracao; }
  const std::vector<std::string>& Eventos() const { return FEventos; }

 private:
  // The panel into the record and the list of events.
  void LerConfiguracao();
  std::string PegarNodeEmpresa() const;
  void GerarEventos();
  void GerarEventosEmpresa();
  void GerarEventosEmpresaGrupo();
  bool SelecionouR4010ouR4020() const;
  bool ExisteApuracaoRetido(int tipoImposto) const;
  void AvisarApuracoesRetido();

  std::vector<std::string> FEventos;
  bookkeeping::TnConfEventosPeriodicos FConfiguracao;
};

// The entries of the EFD-Reinf work areas: the fiscal module's
// ("00 Áreas de Trabalho\5 EFD-Reinf\30 Gerar Eventos", in its widget) and
// the payroll's ("00 Áreas de Trabalho\30 EFD-Reinf\30 Gerar Eventos"),
// each with a name of its own, both taking the main process's right.
class TnRuvDPEFDReinfGerarEventosPeriodicosAreaTrabalho : public TnRuvDPEFDReinfGerarEventosPeriodicos {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
};

}  // namespace ostrel

namespace nRuvDPEFDReinfGerarEventosPeriodicos_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPEFDReinfGerarEventosPeriodicos_U
