#pragma once
// Unions (SINDICATO): the labour and employer unions the payroll refers to,
// and the company copy (SINDICATOEMPRESA) that lists the unions of one
// company. The union's form hosts, as tabs, what other parts keep under a
// union (conventions, the six contributions, stability, extended vacations);
// each tab is opened by class name and is absent while its class is not
// registered. An employer union carries none of them.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgCodigoEntidadeInvalido =
    "O código da entidade informado é inválido.\r\nO mesmo deve possuir 12 ou 15 caracteres!!";
inline constexpr const char* kMsgSindicato9999 = "O Sindicato 9999 não pode ser excluído!";
inline constexpr const char* kMsgExcluirSindicato = "Atenção, todos os dados deste Sindicato serão \"Excluídos\"!";
inline constexpr int kSindicatoFixo = 9999;

// The entity code by its digits: 12 are laid into "999.999.99999.9", 15
// into "999.999.999.99999.9"; no digit at all leaves the text as typed;
// any other count is not valid.
struct TnCodigoEntidade {
  bool valido = true;
  std::string texto;  // formatted; empty when there were no digits
};
TnCodigoEntidade FormatarCodigoEntidade(std::string_view texto);

// A tab of the union's form: its caption, the class the desktop host opens
// and the one the cloud installation opens.
struct TnAbaSindicato {
  const char* caption;
  const char* classeDesktop;
  const char* classeCloud;
};
inline constexpr TnAbaSindicato kAbasSindicato[] = {
    {"Convenções", "TnRuvDMSindConvencao", "TnRuvDMSindConvencaoVigencia"},
    {"Contribuição Sindical", "TnRuvDMSindContrib", "TnRuvDMSindContribSindical"},
    {"Taxa Assistencial", "TnRuvDMSindContrib", "TnRuvDMSindContribTaxaAssistencial"},
    {"Custeio Confederativo", "TnRuvDMSindContrib", "TnRuvDMSindContribCusteioConfed"},
    {"Mensalidade Sindical", "TnRuvDMSindContrib", "TnRuvDMSindContribMensalidadeSind"},
    {"Reversão Salarial", "TnRuvDMSindContrib", "TnRuvDMSindContribReversaoSalarial"},
    {"Prêmio Adicional do Comerciário", "TnRuvDMSindContrib", "TnRuvDMSindContribPremioAdicComerc"},
    {"Estabilidade", "TnRuvDMSindEstabil", "TnRuvDMSindEstabil"},
    {"Férias Ampliadas", "TnRuvDMFeriasAmpliada", "TnRuvDMFeriasAmpliadaVigencia"},
};
// "%s ( &%d )": the tab's caption with its index as accelerator.
std::string TituloAbaSindicato(int indice);

// The tables whose rows belong to a union and go with it, children first.
inline constexpr const char* kTabelasDoSindicato[] = {
    "SINDICATOEMPRESA", "NORMATIVODET",  "SINDNORMATIVO",         "SINDSELECAO",
    "SINDAVISO",        "SINDEXCECAOMEDIAEVENTO", "SINDEXCECAOMEDIADET", "SINDEXCECAOMEDIA",
    "SINDCONVENCAO",    "SINDCONTRIB",   "SINDFERIASAMPLIADADET", "SINDFERIASAMPLIADA"};
// Deletes the rows of a union from those tables (the ones the dictionary declares).
void ExcluirDadosDoSindicato(const fw::TnValor& codigoSind);

// The company union filter: a lookup of CODIGOSIND offers only the active
// company's unions (SINDICATOEMPRESA); other fields are left alone.
void FiltrarSindicatoDaEmpresa(const fw::TnField& campo, std::string& filtro);

// The "Duplicar Tabela" button of the union tables: opens the copying process
// by class name with the row's values as its parameters, shows it and
// refreshes the module. The button is off while the process is not registered.
fw::TnAction& CriarBotaoDuplicarTabela(fw::TnDMClientDataSet& dm, std::string processo,
                                   std::function<std::vector<std::pair<std::string, fw::TnValor>>()> parametros);

class TnRuvDMSindicato : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  bool DetalheVisivel(const fw::TnInfoDetalhe& info) const override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nClientDataSetBeforeDelete() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;

  // Whether the current row is an employer union: it has no tabs.
  bool Patronal() const;

 private:
  void DeclararAbas();
  void ConfigurarPatronal();
  void AjustarCodigoEntidade();
  void FormatarCNPJ();
  void ChecarCNPJ(bool aceitaVazio);
};

// The lookup twin other registries name for a union code.
class TnRuvDCSindicato : public fw::TnDMConsulta {};

class TnRuvDMSindicatoEmpresa : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void ValidarDado() override;
};

class TnRuvDCSindicatoEmpresa : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMSindicato_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMSindicato_U
