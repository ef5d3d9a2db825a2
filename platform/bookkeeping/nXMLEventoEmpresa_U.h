#pragma once
// One event of a company as it would be sent: generated from the database,
// signed with the company's certificate and validated (`tavirel esocial
// xml`). Nothing is stored. The signer is the context's
// (InstalarAssinadorCertificado for the companies' recorded certificates).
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
};

// The signed, validated XML. Raises EnGeracaoXML (no writer, no record, bad
// data), EnAssinaturaXML / ECertificadoDigital (certificate) or
// EnValidacaoXML (the layout's messages).
std::string GerarXMLEventoAssinado(fw::TnContextoHost& contexto, const TnPedidoXMLEvento& pedido);
// The same signed by the given signer instead of the company's.
std::string GerarXMLEventoAssinado(fw::TnContextoHost& contexto, const TnPedidoXMLEvento& pedido,
                                   std::shared_ptr<ITnAssinadorXML> assinador);

}  // namespace bookkeeping
