#pragma once
// The document portal (Vanta) on which finished documents are published:
// whether this installation publishes there, and the portal's send types.
// The installation publishes when OPCAOSISTEMA.VANTAURL (the portal's https
// address) and the access token of user 0 (USUARIO.VANTAAUTH) are both set.
// The token is kept enciphered by the local vault (bookkeeping::TnCofreLocal,
// context kContextoTokenVanta); a token an earlier version stored in clear is
// read as it is, and GuardarTokenVanta enciphers it when it is saved again.
//
//   if (payroll::UsaVanta()) dm.GetDefinicao("TIPOENVIOVANTA").TrocarNomesValores(payroll::PegarTipos(false, false));
//
// PegarTipos asks GET <VANTAURL>/tipos-envio (?plataforma=tressa for the
// Tressa platform) with the token as a bearer credential; the portal answers
// a JSON array of {"nome": text, "codigo": number} and the answer becomes
// "nome=codigo" lines, the codes numeric (the send-type columns are small
// integers). No portal, no answer, an HTTP status other than 2xx or an
// answer of another shape raise EnVanta; the token is never logged.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/framework/values/nData_U.h"

namespace payroll {

inline constexpr const char* kContextoTokenVanta = "USUARIO.VANTAAUTH.0";

class EnVanta : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

bool UsaVanta();
// incluirVazio: a first line "=" (no send type); plataformaTressa: the send
// types of the Tressa platform instead of the portal's own.
std::string PegarTipos(bool incluirVazio, bool plataformaTressa);
// The token of user 0 as it is used (deciphered; a clear one as stored).
std::string TokenVanta();
// Stores the token of user 0 enciphered.
void GuardarTokenVanta(const std::string& token);
// A user's own portal key (USUARIO.VANTAAUTH of that user, context
// "USUARIO.VANTAAUTH.<code>"), deciphered; empty when the user has none.
// Never logged nor shown.
std::string ChaveVantaUsuario(int codigoUsuario);
// Stores a user's portal key enciphered; an empty key removes it. False
// when there is no such user.
bool GuardarChaveVantaUsuario(int codigoUsuario, const std::string& chave);
// The portal's address (OPCAOSISTEMA.VANTAURL), trimmed; empty when none.
std::string EnderecoVanta();

// The portal's id of the company of an inscription (digits compared),
// registering it when the portal has none: GET <VANTAURL>/empresas?inscricao=
// <digits> answers a JSON array of {"id": number, ...}; an empty one is
// followed by POST <VANTAURL>/empresas {"inscricao": digits, "dataCadastro":
// "yyyy-mm-ddThh:mm:ss"} answering {"id": number}. Without the portal nothing
// is sent; that and any other failure raise EnVanta.
std::int64_t ValidarCadastrarEmpresaKiv(std::string_view inscricao, const fw::TnDataHora& data);

// Publishes a document on the portal: POST <VANTAURL>/documentos with the
// token and {"inscricao": digits, "tipoDocumento", "competencia",
// "descricao", "observacao", "nomeArquivo", "arquivo": the file's bytes in
// Base64, "dataEnvio": "yyyy-mm-ddThh:mm:ss", "tipoEnvio", "referencia",
// "substituir", "chave"}; the answer is not read. False, with nothing sent,
// while the portal's address is not set; a file that cannot be read, a
// portal without token and any other failure raise EnVanta.
bool EnviarVanta(std::string_view inscricao, std::string_view tipoDocumento, std::string_view competencia,
                 std::string_view descricao, std::string_view observacao, const std::string& arquivo,
                 const fw::TnDataHora& data, std::string_view tipoEnvio, std::string_view referencia,
                 bool substituir, std::string_view chave);

}  // namespace payroll
