#pragma once
// The expiry of a certificate this installation records, for the cloud
// clients that ask the certificate service by customer code and CNPJ: the
// company's certificate (ESOCIALCERTIFICADO, matched by the certificate's
// CNPJ or the company's head-office CNPJ) or an attorney's
// (ESOCIALCERTIFICADOOUTORGA, matched by the certificate's CNPJ or the
// attorney's inscription in CERTIFICADOOUTORGA). Nothing leaves the machine
// and no password is read.
//
// The answer is the JSON text {"sucesso": true, "dados":
// {"dataDeVecimentoCertificadoDigital": "yyyy-MM-dd hh:mm:ss"}}, the latest
// expiry when several match; {"sucesso": false, "dados": null, "mensagens":
// [...]} when none is recorded for those digits or the customer code is not
// this installation's.
#include <string>
#include <string_view>

namespace fw {
class TnDMConexao;
}

namespace bookkeeping {

std::string ConsultarVencimentoCertificadoRegistrado(fw::TnDMConexao& conexao, std::string_view codigoCliente,
                                                     std::string_view cnpj);

}  // namespace bookkeeping
