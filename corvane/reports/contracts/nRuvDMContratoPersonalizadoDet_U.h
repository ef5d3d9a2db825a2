#pragma once
// A page of a custom contract template (CONTRATOPERSONALIZADODET): one rich
// text with merge fields, edited in the web client's rich-text editor and
// typed as text on the command line. Inside the template's screen each page
// is its own instance, named with the suffix "Pagina_" + its number and
// showing only its row (SEQ); a new row there takes the page's number. The
// page is reduced to the editor's own markup as it is posted, must fit one
// A4 page as the PDF printer lays it out, and is stored without NUL
// characters on PostgreSQL, written by the provider with the row itself.
// Its two tool buttons move the page before or after its neighbour; the
// "Formulas" drop-down and the editor's context menu insert merge fields
// (nCamposContratoPersonalizado_U.h).
#include <string>
#include <string_view>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgSomenteUmaPagina = "Somente é permitido 1 página!";
inline constexpr const char* kMsgGravarAntesDeMover = "É necessário gravar o registro antes";
inline constexpr const char* kPrefixoPagina = "Pagina_";
inline constexpr const char* kMenuFormulasContrato = "Formulas";
inline constexpr const char* kMenuCamposContrato = "CamposContrato";

// The page number in an instance's name: the digits after "Pagina_", 0
// when there are none.
int PegarNumeroPagina(std::string_view nome);

class TnRuvDMContratoPersonalizadoDet : public fw::TnDMClientDataSet {
 public:
  static constexpr const char* kAcaoMoverAcima = "actMoverAcima";
  static constexpr const char* kAcaoMoverAbaixo = "actMoverAbaixo";

  void DataModuleCreate() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetAfterDelete() override;
  bool nClientDataSetSetText(fw::TnField& campo, std::string_view texto) override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;

  int PegarNumeroPagina() const;
  // The page trades places with the one before ("acima") or after it.
  void actMoverRegAcima();
  void actMoverRegAbaixo();
  // The merge field's token at the editor's caret (the end of the text
  // here, as the command line has no caret); the row goes into edit first.
  void InserirFormula(std::string_view legenda);

 private:
  void CriarActions();
  void MoverPagina(std::string_view direcao);
  void ChecarUmaPagina();
  void OferecerCamposContrato();
};

class TnRuvDCContratoPersonalizadoDet : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMContratoPersonalizadoDet_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMContratoPersonalizadoDet_U
