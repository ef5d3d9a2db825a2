#pragma once
// The event XML of one transaction (ESOCIALXML) shown as readable, indented
// text: the XML of a scheduled transaction may be corrected and saved back in
// the stored (compressed) form; a missing XML is generated; the actions
// generate, load and extract XML files.
//
// Three ways of opening: from the menu (every stored XML row); as the detail
// of a transaction list, bound by company and transaction; and in editing
// mode, the instance whose name contains "EditarXML", which the scheduled
// list fills and shows itself (the editor then loads nothing of its own).
//
// While a row is shown its XML column holds the readable text; the stored
// form is written only when the row is saved. A row's XML is saved only for
// a scheduled transaction (0); a generated XML is saved by itself only for a
// transaction that still goes out (0 or 1), for the others it is only shown.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace ostrel {

inline constexpr const char* kErroSoAgendadas = "Só é possível editar/excluir xml de transações agendadas.";
inline constexpr const char* kErroXMLNaoBaixado = "O XML não pode ser baixado";
inline constexpr const char* kErroGerarXMLStatus =
    "A ação não pôde ser executada para algumas transações.\nA(s) mesma(s) mudou(aram) de status ou esta(ão) com a "
    "situação do evento diferente de: Agendada e Sob Demanda.";
inline constexpr const char* kErroXMLVazio =
    "O XML Gerou Vazio. Verifique se o cadastro relacionado ao evento ainda existe no sistema, caso não exista, "
    "exclua esta transação.";
inline constexpr const char* kErroEstruturaXML =
    "O XML não pode ser exibido corretamente pois ele contem falha de estrutura. Erro: ";

// The editor's form actions (the command line runs them by these names).
inline constexpr const char* kActFormatarXML = "nActFormatarXML";
inline constexpr const char* kActCarregarXML = "nActCarregarXML";
inline constexpr const char* kActGerarXML = "nActGerarXML";
inline constexpr const char* kActExtrairXMLEnvio = "nActExtrairXMLEnvio";
inline constexpr const char* kActExtrairXMLRetorno = "nActExtrairXMLRetorno";

// The instance name that marks the editing mode.
inline constexpr std::string_view kInstanciaEditarXML = "EditarXML";

// The transaction the editor stands on.
struct TnTransacaoXML {
  int empresa = 0;
  std::int64_t codigo = 0;
  int versaoLeiaute = 0;  // the package's value of VERSAOLEIAUTEESOCIAL, 0 when not informed
  int status = -1;        // read from the database; -1 when the transaction is not there
};

class TnRuvDMeSocialXML : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetAfterOpen() override;
  void nClientDataSetAfterRefresh() override;
  void nClientDataSetAfterScroll() override;
  // The save, then the saved row shown readable again.
  void Gravar() override;

  bool ModoEdicao() const;
  // The company, transaction and layout version of the row (or, as a
  // detail, of the master's row), the status read now.
  TnTransacaoXML TransacaoAtual() const;
  // The transaction's event XML indented: the stored one in the HTTP
  // executable, else (or when none is stored) the unsigned one generated now.
  std::string BuscarXML(int codigoEmpresa, std::int64_t codigoTransacao) const;

  // "Formatar XML": the row in edit with its XML indented; a text that is
  // no well-formed XML is left as it is, the error shown.
  void FormatarXML();
  void CarregarXML();
  void ExtrairXMLEnvio();
  void ExtrairXMLRetorno();
  void GerarXML();

 private:
  // The row's XML as shown; every display goes through here.
  void CarregarRegistro();
  // A row without XML gets its transaction's XML generated.
  void GerarXMLAusente(const TnTransacaoXML& transacao);
  // The row's XML indented with the change log off, so that showing a row
  // never counts as changing it.
  void ExibirLegivel();
  // A failed formatting's error box; false when the text is no XML.
  bool Indentar(std::string& xml) const;
  void ChecarTransacaoAgendada() const;
  void PostarAntesDaAcao();
  // The action's status check: a field error on XML with `erro` when the
  // transaction is not in one of `permitidos`.
  void ExigirStatus(std::initializer_list<int> permitidos, const char* erro) const;

  bool carregandoXML_ = false;  // FCarregandoXML: the module itself loads the row
  bool exibindo_ = false;       // showing, not changing
};

class TnRuvDCeSocialXML : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
};

// The published methods of the cloud front end. Both answer only for the
// company the person selected; BuscarValorMasterAjax only for a column
// ESOCIALTRANSACAO declares. The value's text ("" for null or no row).
std::string BuscarValorMasterAjax(int codigoEmpresa, std::int64_t codigoTransacao, std::string_view coluna);
// The returned XML decompressed; "" when there is none.
std::string DescompactarXMLAjax(int codigoEmpresa, std::int64_t codigoTransacao);

}  // namespace ostrel

namespace nRuvDMeSocialXML_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMeSocialXML_U
