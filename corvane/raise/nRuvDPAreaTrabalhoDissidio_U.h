#pragma once
// "Dissídio Coletivo": the work area of the collective-agreement raise. Its
// menu opens the registration wizard ("Cadastro"), the calculation wizard
// ("Cálculo") and the files the raise's payment needs ("Arquivos": SEFIP,
// GRRF and, but on the web-server executable, the bank export of
// salaries), each by class name; an item whose class this host does not
// have answers as the menu builder answers any unregistered class.
#include <string>

#include "platform/report/nDMPowerParamAreaTrabalho_U.h"

namespace corvane {

inline constexpr const char* kClasseAreaTrabalhoDissidio = "TnRuvDPAreaTrabalhoDissidio";
inline constexpr const char* kTituloAreaTrabalhoDissidio = "Dissídio Coletivo";
inline constexpr int kCorMenuAreaTrabalhoDissidio = 11948632;  // red 88, green 82, blue 182
inline constexpr const char* kDescricaoAreaTrabalhoDissidio =
    "Aqui você encontra todos os processos pertinentes a rotina das Folhas Complementares, tais como: \n"
    "Cadastrar o Dissídio uma única vez e processar em Múltiplas Empresas, Efetivar Alterações Salariais, "
    "Calcular e Integrar o Rascunho para Pagamento, Conferir as Rescisões Complementares e os impostos "
    "recorrentes INSS, FGTS e IRRF, Gerar holerites e relatórios.";
// The help pages (settings): the web client's and the desktop's.
inline constexpr const char* kVariavelAjudaDissidioWeb = "TAVIREL_AJUDA_AREA_DISSIDIO_WEB";
inline constexpr const char* kVariavelAjudaDissidio = "TAVIREL_AJUDA_AREA_DISSIDIO";
inline constexpr const char* kAjudaDissidioWebPadrao = "/ajuda/web/areas-de-trabalho/dissidio.html";
inline constexpr const char* kAjudaDissidioPadrao = "/ajuda/areas-de-trabalho/dissidio.html";

class TnRuvDPAreaTrabalhoDissidio : public report::TnDMPowerParamAreaTrabalho {
 public:
  void DataModuleCreate() override;
  std::string GetTituloArea() const override { return kTituloAreaTrabalhoDissidio; }
  int GetMenuColor() const override { return kCorMenuAreaTrabalhoDissidio; }
  std::string GetDescricaoArea() const override { return kDescricaoAreaTrabalhoDissidio; }
  std::string GetEnderecoAjuda() const override;
  void CreateMenuItems(report::TnMenu& menu) override;
};

}  // namespace corvane

namespace nRuvDPAreaTrabalhoDissidio_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPAreaTrabalhoDissidio_U
