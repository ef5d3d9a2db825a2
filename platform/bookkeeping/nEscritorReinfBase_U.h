#pragma once
// What every EFD-Reinf writer shares, on the event writers' base: the root
// "Reinf" in the namespace of the layout's schema name and version, the
// event element with its lower-case id, ideEvento (indRetif/nrRecibo and
// perApur where the event has them), ideContri (the employer's root, as
// R-9000 writes it), the establishment's inscription (ideEstab), the
// company's EFD-Reinf layout and the taxpayer's indicators and contact
// kept in ESOCIALCFG. Reads ESTAB, ESOCIALCFG and ESOCIALTRANSACAO;
// answers XML nodes, or EnGeracaoXML naming company, event and table.column.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nDocumentoXMLEvento_U.h"
#include "nEscritorBase_U.h"
#include "platform/framework/values/nData_U.h"

namespace bookkeeping {

// The numbers of a configured EFD-Reinf version, in order ("2.01.02" and
// "v2_01_02" are 2, 1, 2); empty when it has none.
std::vector<int> NumerosVersaoReinf(std::string_view configurada);
// The layout folder of a configured EFD-Reinf version ("2.01.02",
// "v2_01_02", "2_1_2"): "v2_01_02"; the current one when empty or unreadable.
std::string NomeVersaoReinf(std::string_view configurada);

// The taxpayer's EFD-Reinf data of the configuration in force.
struct TnCFGReinf {
  std::string indEscrituracao = "0";     // INDESCRITURACAO
  std::string indAcordoIsenMulta = "0";  // INDACORDOISENMULTA
  std::string nomeContato;               // NOMECONTATOREINF
  std::string cpfContato;                // CPFCONTATOREINF, digits
  std::string foneContato;               // FONECONTATOREINF, digits
  std::string emailContato;              // EMAILCONTATOREINF
  bool ComContato() const { return !nomeContato.empty() && !cpfContato.empty(); }
};
TnCFGReinf LerCFGReinf(const TnPedidoEvento& pedido, const TnCFGEmpresa& cfg);

// The transaction as an EFD-Reinf event reads it: the initial load (5)
// is an inclusion.
TnTransacaoEvento LerTransacaoReinf(const TnPedidoEvento& pedido);

// How ideEvento opens: a table event has tpAmb, procEmi, verProc only; a
// closing (R-2098, R-2099, R-4099) puts perApur before them; a periodic
// event of the series 4000 puts indRetif (and nrRecibo) before perApur.
enum class TnIdeEventoReinf { Tabela, Fechamento, Periodico };
struct TnAberturaReinf {
  std::string_view elemento;  // the event element ("evtInfoContri")
  TnIdeEventoReinf ide = TnIdeEventoReinf::Tabela;
  std::optional<fw::TnData> perApur;
};
// The document's root and the event element (id kept in gerado) with
// ideEvento and ideContri. A periodic event rectifying a processed one
// (operation 4) is indRetif 2 with that one's receipt: EnGeracaoXML naming
// ESOCIALTRANSACAO.RECIBO when the rectified transaction has none.
TnDocumentoXMLEvento::TnNo IniciarEventoReinf(TnDocumentoXMLEvento& doc, const TnAberturaReinf& abertura,
                                              const TnPedidoEvento& pedido, const TnEmpregador& empregador,
                                              const TnCFGEmpresa& cfg, TnEventoGerado& gerado);
// The namespace of the request's layout (its version when it is an
// EFD-Reinf one, else the current one).
std::string EspacoNomesDoPedidoReinf(const TnPedidoEvento& pedido, std::string_view leiaute);

// ideEstab of an establishment: tpInscEstab 1 and its 14-digit CNPJ;
// EnGeracaoXML naming ESTAB.TIPOINSCR / INSCRFEDERAL otherwise.
TnDocumentoXMLEvento::TnNo EscreverIdeEstabReinf(TnDocumentoXMLEvento::TnNo evento, const TnPedidoEvento& pedido,
                                                 int codigoEstab);

// ideRespInf (nmResp, cpfResp, telefone, email) from the contact, when set.
void EscreverRespInfReinf(TnDocumentoXMLEvento::TnNo evento, const TnCFGReinf& reinf);

// The competence of the key (COMPETENCIA); EnGeracaoXML naming the key
// table's column when it is missing.
fw::TnData CompetenciaDaChaveReinf(const TnPedidoEvento& pedido);
// The key's text (INSCRFEDERAL), trimmed; empty when missing.
std::string TextoDaChaveReinf(const TnPedidoEvento& pedido, std::string_view campo);
// The key's establishment (CODIGOESTAB), 1 when missing.
int EstabelecimentoDaChaveReinf(const TnPedidoEvento& pedido);

// The nature of income as the layouts take it: five digits.
std::string NaturezaRendimentoReinf(const TnPedidoEvento& pedido, const char* tabela, int natureza);

}  // namespace bookkeeping
