#pragma once
// One event of a company as it would be sent: generated from the database,
// signed with the company's certificate and validated (`tavirel esocial
// xml`). Nothing is stored. The signer is the context's
// (InstalarAssinadorCertificado for the companies' recorded certificates).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "nControleXMLeSocial_U.h"

namespace bookkeeping {

struct TnPedidoXMLEvento {
  int codigoEmpresa = 0;
  std::string evento;                  // "S-1000"
  int operacao = kOperacaoInclusao;
  std::vector<TnCampoOperacao> chave;  // CODIGOESTAB for S-1005
  // A recorded transaction: the writer reads its key rows, validity and
  // rectified receipt (0: none, the key above).
  std::int64_t codigoTransacao = 0;
  std::string versaoLeiaute;           // "S_01_03_00"; empty: the company's
};

// The request of a recorded transaction as the XML step makes its event:
// its event, operation (none: inclusão) and eSocial layout version (none:
// the company's). EnGeracaoXML when the company has no such transaction, or
// when `evento` is given and is not the transaction's.
TnPedidoXMLEvento PedidoDaTransacao(fw::TnDMConexao& conexao, int codigoEmpresa, std::int64_t codigoTransacao,
                                    const std::string& evento = {});

// The signed, validated XML. Raises EnGeracaoXML (no writer, no record, bad
// data), EnAssinaturaXML / ECertificadoDigital (certificate) or
// EnValidacaoXML (the layout's messages).
std::string GerarXMLEventoAssinado(fw::TnContextoHost& contexto, const TnPedidoXMLEvento& pedido);
// The same signed by the given signer instead of the company's.
std::string GerarXMLEventoAssinado(fw::TnContextoHost& contexto, const TnPedidoXMLEvento& pedido,
                                   std::shared_ptr<ITnAssinadorXML> assinador);

}  // namespace bookkeeping
