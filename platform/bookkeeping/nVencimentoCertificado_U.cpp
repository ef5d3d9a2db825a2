/*
 * Answers, as JSON text, when a certificate recorded in this installation's database expires. The
 * request is refused early if the CNPJ has no digits or the customer code is another's. Otherwise
 * the companies' and then the attorneys' certificates are scanned into one shared maximum, so the
 * latest expiry wins across both tables. Inscriptions are compared by digits in memory, not in
 * SQL, because they may be stored with or without a mask.
 */
#include "nVencimentoCertificado_U.h"

#include <cctype>
#include <cstdio>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nPersonalizacao_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

// "11.222.333/0001-81" becomes "11222333000181". The cast matters because isdigit is undefined for
// negative char values, which accented bytes can produce.
std::string DigitosVencimentoCertificado(std::string_view texto) {
  std::string r;
  for (char c : texto)
    if (std::isdigit(static_cast<unsigned char>(c))) r += c;
  return r;
}

// The rows' latest expiry whose inscriptions' digits are the ones asked.
void MaiorVencimentoDasLinhas(TnClientDataSet& ds, const std::string& digitos, std::optional<TnDataHora>& maior) {
  for (ds.First(); !ds.Eof(); ds.Next()) {
    if (ds.FieldByName("VENCIMENTO").EhNulo()) continue;
    // One matching inscription is enough. A null one from the LEFT JOIN has to read as text that
    // cannot equal `digitos`, which is never empty here.
    if (DigitosVencimentoCertificado(ds.FieldByName("INSCRICAOCERTIFICADO").ComoString()) != digitos &&
        DigitosVencimentoCertificado(ds.FieldByName("INSCRICAOTITULAR").ComoString()) != digitos)
      continue;
    const TnDataHora v = ds.FieldByName("VENCIMENTO").ComoDataHora();
    // `maior` carries over from one call to the next, so it must not be reset here.
    if (!maior || v > *maior) maior = v;
  }
}

std::string TextoVencimentoCertificado(const TnDataHora& d) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%04d-%02d-%02d %02d:%02d:%02d", d.Data().Ano(), d.Data().Mes(), d.Data().Dia(),
                d.Hora(), d.Minuto(), d.Segundo());
  return texto;
}

std::string RecusaVencimentoCertificado(const std::string& mensagem) {
  nlohmann::ordered_json r;
  r["sucesso"] = false;
  r["dados"] = nullptr;
  r["mensagens"] = nlohmann::json::array({mensagem});
  return r.dump();
}

}  // namespace

std::string ConsultarVencimentoCertificadoRegistrado(TnDMConexao& conexao, std::string_view codigoCliente,
                                                     std::string_view cnpj) {
  const std::string digitos = DigitosVencimentoCertificado(cnpj);
  if (digitos.empty()) return RecusaVencimentoCertificado("Informe o CNPJ do certificado digital.");
  // Only the received code is trimmed before the comparison.
  if (ApararEspacos(codigoCliente) != TnDMPersonalizacao::GetPersoCodigo())
    return RecusaVencimentoCertificado("O cliente " + std::string(ApararEspacos(codigoCliente)) +
                                       " não é o desta instalação.");
  std::optional<TnDataHora> maior;
  // Establishment 1 stands for the company's head office; the LEFT JOIN keeps certificates whose
  // company has no such row.
  auto empresas = conexao.Abrir(
      "SELECT C.INSCRFEDERAL AS INSCRICAOCERTIFICADO, E.INSCRFEDERAL AS INSCRICAOTITULAR, C.VENCIMENTO "
      "FROM ESOCIALCERTIFICADO C LEFT JOIN ESTAB E ON E.CODIGOEMPRESA = C.CODIGOEMPRESA AND E.CODIGOESTAB = 1");
  MaiorVencimentoDasLinhas(*empresas, digitos, maior);
  auto outorgados = conexao.Abrir(
      "SELECT C.INSCRFEDERAL AS INSCRICAOCERTIFICADO, O.INSCRFEDERAL AS INSCRICAOTITULAR, C.VENCIMENTO "
      "FROM ESOCIALCERTIFICADOOUTORGA C LEFT JOIN CERTIFICADOOUTORGA O "
      "ON O.CODIGOCERTIFICADOOUTORGA = C.CODIGOCERTIFICADOOUTORGA");
  MaiorVencimentoDasLinhas(*outorgados, digitos, maior);
  if (!maior) return RecusaVencimentoCertificado("Nenhum certificado digital registrado para o CNPJ " + digitos + ".");
  // The ordered type writes the keys in the order they are set.
  nlohmann::ordered_json r;
  r["sucesso"] = true;
  r["dados"] = {{"dataDeVecimentoCertificadoDigital", TextoVencimentoCertificado(*maior)}};
  r["mensagens"] = nlohmann::json::array();
  return r.dump();
}

}  // namespace bookkeeping
