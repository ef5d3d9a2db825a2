#pragma once
// The actions a person runs on the transactions ticked in a grid (or, with
// none ticked, on the grid's current row): move to rejected with
// intervention, reschedule, resend a lot's query, mark unprocessed EFD-Reinf
// transactions excluded, exclude or rectify processed events, and the event
// XML and stored returns. The grid is any dataset over ESOCIALTRANSACAO rows
// with SELECIONADO (1 ticked), CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO,
// STATUS, OPERACAO, DATAENVIO, VERSAOLEIAUTEESOCIAL, EVENTOLOTE and, in a
// work area's grid, SITUACAOEVENTO (the transaction's own status).
//
// Two ways of calling: podeAlterar true (a status list, one status, editable
// rows): a status the action sets itself is edited into the row, posted and
// applied, and the grid is read again; false (a work area, read-only, mixed
// statuses): SITUACAOEVENTO of every row is checked, writes go by SQL in
// transaction 1 and the caller reads its grid again.
//
// Questions, refusals and errors reach the person through the context's
// interlocutor; refusals of some rows are summed up in one warning.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace bookkeeping {
class TnControleXMLBase;
class TnControleXMLBanco;
struct TnCFGEmpresa;
}  // namespace bookkeeping

namespace ostrel {

// The EFD-Reinf periodic events, the ones the R-9000 exclusion takes.
bool EhEventoPeriodicoReinf(std::string_view evento);

// Whether a lot's query may be sent again at `agora`: rejected at query
// (18), a lot (operation 6 or above), sent no earlier than six calendar
// months before `agora`.
bool PodeReenviarConsulta(int status, int operacao, const fw::TnDataHora& dataEnvio, const fw::TnDataHora& agora);

// The layout version a rectification keeps: the row's own for S-1210,
// S-1200 and S-1202 with a version code below 11 before the older layouts
// ended (1 January 2024; 2023 in restricted production, environment 2);
// otherwise 0 (the company's).
int VersaoLeiauteRetificacao(std::string_view evento, int versaoLinha, int tipoAmbiente, const fw::TnData& hoje);

class TnRuvControleeSocialTransacao {
 public:
  TnRuvControleeSocialTransacao() = delete;

  static void EnviarTransacaoParaRejeitadaComIntervencao(fw::TnClientDataSet& grade, bool podeAlterar);
  static void ReagendarTransacao(fw::TnClientDataSet& grade, bool podeAlterar);
  static void ReenviarConsulta(fw::TnClientDataSet& grade);
  static void ExcluirTransacaoNaoProcessada(fw::TnClientDataSet& grade, bool podeAlterar);
  static void ExcluirTransacoes(fw::TnClientDataSet& grade, bool podeAlterar);
  static void RetificarTransacoes(fw::TnClientDataSet& grade, bool podeAlterar);
  static void ExcluirEvento(fw::TnClientDataSet& grade, bool podeAlterar);
  // The signed event XML of the ticked rows (else the current one), each
  // written into the session's folder and offered as a file; with several
  // rows an error of one is shown and the walk goes on.
  static void GerarXMLTransacao(fw::TnClientDataSet& grade, int escrituracao);
  // One transaction's event generated, signed and written under its name in
  // the folder (offered when `abrir`); the file's path. On failure what was
  // built is written all the same and the error goes on.
  static std::string GerarXML(bookkeeping::TnControleXMLBase& controle, int operacao, int codigoEmpresa,
                              std::int64_t codigoTransacao, const std::string& evento, const std::string& pasta,
                              bool abrir, int versaoLeiaute);
  // The signed event XML of the current row as text (the web client shows
  // it); an error is shown and the text is empty.
  static std::string GerarXMLTransacaoCloud(fw::TnClientDataSet& grade, int escrituracao);
  // The unsigned event XML of the current row, or of a transaction by key
  // (its bookkeeping read from the row).
  static std::string ObterXMLTransacao(const fw::TnClientDataSet& grade, int escrituracao);
  static std::string ObterXMLTransacao(int codigoEmpresa, std::int64_t codigoTransacao, int versaoLeiaute,
                                       bool novaAreaTrabalho);
  // The stored event XML (or its return) of the ticked rows (else the
  // current one), each offered to the person as a file through the session;
  // an error of one row is shown and the walk goes on.
  static void BuscarXMLEnvioTransacao(fw::TnClientDataSet& grade);
  static void BuscarXMLRetornoTransacao(fw::TnClientDataSet& grade);
  // The export controller filled for the grid's current row.
  static void PreencherControleXMLBanco(bookkeeping::TnControleXMLBanco& controle, const fw::TnClientDataSet& grade,
                                        const std::string& pasta, const std::string& coluna, bool abrir);
  // A hand-made event XML chosen by the person stored as the current (or
  // the one ticked) transaction's event, once it is the transaction's event
  // and valid against its layout; refused for several ticked rows before any
  // file is asked.
  static void ImportarXMLTransacao(fw::TnClientDataSet& grade, int escrituracao);
  // The lots' stored answers applied again by the older lot controller of
  // the bookkeeping (nothing goes out): ConsultarLotes the processing
  // return of every row; ReprocessarRetornoEnvioLote, for eSocial lot rows
  // ("ENVIOLOTEEVENTOS") in status 3 only, the stored envelope and then the
  // processing return. Ends with "Retornos Processados.".
  static void ConsultarLotes(fw::TnClientDataSet& grade, int escrituracao, const bookkeeping::TnCFGEmpresa& configuracao);
  static void ReprocessarRetornoEnvioLote(fw::TnClientDataSet& grade, int escrituracao, const bookkeeping::TnCFGEmpresa& configuracao);
  // Opens "Alterar Operação e Validade" for the ticked rows (else the current
  // one); false when the person cancelled it.
  static bool GerarOperacaoValidadeTransacao(fw::TnClientDataSet& grade, int escrituracao);
};

}  // namespace ostrel

namespace nRuvControleeSocialTransacao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvControleeSocialTransacao_U
