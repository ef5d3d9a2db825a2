#pragma once
// Writers of the employer's table events, layout S-1.3: S-1000 (employer
// information, from the head office ESTAB 1, the company's eSocial
// configuration in force (PegarCFGEmpresa) and CFGEMPRESARUV) and S-1005
// (establishments, key CODIGOESTAB). They register with
// TnRegistroEscritoresEvento when the library loads.
#include <optional>
#include <string>
#include <string_view>

#include "nControleXMLeSocial_U.h"
#include "platform/framework/values/nData_U.h"
#include "nDocumentoXMLEvento_U.h"

namespace bookkeeping {

TnEventoGerado EscreverS1000(const TnPedidoEvento& pedido);
TnEventoGerado EscreverS1005(const TnPedidoEvento& pedido);

// The eSocial code of an inscription kind kept in ESTAB.TIPOINSCR (1 CPF,
// 2 CNPJ, 3 CNO/CEI): 2, 1 and 4; 0 for an unknown one.
int TipoInscricaoESocial(int tipoInscricaoSuite);
// The employer's nrInsc: the CNPJ's 8-digit root, or the 11-digit CPF.
std::string InscricaoEmpregador(int tipoInscricaoESocial, const std::string& inscricaoFederal);

// The decimal digits of a document number (CPF, CNPJ, process), in order.
std::string SoDigitos(std::string_view texto);

// What every writer of the employer's events shares.
struct TnEmpregador {
  int tpInsc = 0;
  std::string nrInsc;
};
// The employer from the head office (ESTAB 1); none when it is gone.
// EnGeracaoXML for an inscription the layout does not take.
std::optional<TnEmpregador> LerEmpregador(const TnPedidoEvento& pedido);
// The company's eSocial configuration in force; EnGeracaoXML when none.
struct TnCFGEmpresa;
const TnCFGEmpresa& LerConfiguracao(const TnPedidoEvento& pedido);
// The event element with a new Id (kept in gerado), ideEvento and ideEmpregador.
TnDocumentoXMLEvento::TnNo IniciarEvento(TnDocumentoXMLEvento& doc, std::string_view elemento,
                                         const TnEmpregador& empregador, const TnCFGEmpresa& cfg,
                                         TnEventoGerado& gerado);
// A value the layout requires that the data lacks: EnGeracaoXML naming
// company, event and table.column, with why.
[[noreturn]] void FalharCampo(const TnPedidoEvento& pedido, const std::string& tabela, const std::string& campo,
                              const std::string& motivo);
// The perApur of a periodic event: "AAAA-MM", or "AAAA" for the annual period.
std::string PeriodoApuracao(const fw::TnData& compet, bool anual);
// The fixed ideEvento texts: the employer's application and its version.
inline constexpr const char* kVersaoProcessoEvento = "tavirel-1.0";
inline constexpr int kProcEmiAplicativo = 1;

}  // namespace bookkeeping
