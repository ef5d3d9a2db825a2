/*
 * Fills the queue requests from a dataset row and serialises them. The two field readers turn a
 * null into an empty text or 0, so a missing value reaches the JSON as that default and raises no
 * error here. FromDataSet has to run before ToJson, which reads nothing but the object's own
 * fields. The insertion takes its content through TDados, while the two follow-up requests carry
 * ids read straight from the row.
 */
#include "nRuvRequesteConsignado_U.h"

#include <nlohmann/json.hpp>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr int kTipoInscrCNPJ = 2;
constexpr int kTipoInscrCNO = 3;

// "YYYYMM" of a competence; empty without one.
std::string CompetenciaAnoMes(const TnField& f) {
  if (f.EhNulo()) return {};
  const TnData d = f.ComoData();
  // Six digits and the terminator fit in the buffer: a date in March 2025 gives "202503".
  char texto[8];
  std::snprintf(texto, sizeof texto, "%04d%02d", d.Ano(), d.Mes());
  return texto;
}

bool UsaOutorga(const TnClientDataSet& ds) {
  const std::string outorga = SomenteDigitos(TextoCampoConsignado(ds, "UTILIZAROUTORGA"));
  // The emptiness test comes first because std::stoi throws on an empty text; a null flag
  // therefore counts as no proxy.
  return !outorga.empty() && std::stoi(outorga) != 0;
}

}  // namespace

std::string TextoCampoConsignado(const TnClientDataSet& ds, const char* nome) {
  const TnField& f = ds.FieldByName(nome);
  return f.EhNulo() ? std::string() : f.ComoString();
}

std::int64_t InteiroCampoConsignado(const TnClientDataSet& ds, const char* nome) {
  const TnField& f = ds.FieldByName(nome);
  return f.EhNulo() ? 0 : f.ComoInteger();
}

int CodigoInscricaoeConsignado(int tipoInscr) {
  switch (tipoInscr) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 2;
    default: return 0;
  }
}

TDados TDados::DoDataSet(const TnClientDataSet& ds) {
  TDados d;
  const int tipo = static_cast<int>(InteiroCampoConsignado(ds, "TIPOINSCR"));
  d.codigoInscricao = CodigoInscricaoeConsignado(tipo);
  // The raw type picks the column, although the code sent is the mapped one. With TIPOINSCR 2, no
  // proxy and a 14-digit INSCRFEDERAL, the result is code 1 and the first 8 digits.
  d.numeroInscricao = SomenteDigitos(TextoCampoConsignado(ds, tipo == kTipoInscrCNO ? "CPFRESPCNO" : "INSCRFEDERAL"));
  // Without the proxy the certificate is the company's own: its CNPJ root.
  if (tipo == kTipoInscrCNPJ && !UsaOutorga(ds)) d.numeroInscricao = d.numeroInscricao.substr(0, kDigitosRaizCNPJ);
  d.competencia = CompetenciaAnoMes(ds.FieldByName("COMPET"));
  d.inscricaoFederalCertificado = SomenteDigitos(TextoCampoConsignado(ds, "INSCRFEDERALCERTIFDIGITAL"));
  return d;
}

std::string TDados::ToJson() const {
  // ordered_json keeps the order of insertion, where the plain json type would sort the keys.
  nlohmann::ordered_json j;
  j["codigoInscricao"] = codigoInscricao;
  j["numeroInscricao"] = numeroInscricao;
  j["competencia"] = competencia;
  j["inscricaoFederalCertificado"] = inscricaoFederalCertificado;
  return j.dump();
}

IGuiaAutomatizada& TRequesteConsignadoInserirFila::FromDataSet(TnClientDataSet& ds, bool) {
  dados = "[" + TDados::DoDataSet(ds).ToJson() + "]";
  return *this;
}

std::string TRequesteConsignadoInserirFila::ToJson() const {
  nlohmann::ordered_json j;
  j["sistema"] = sistema;
  // As a string, dados is escaped by dump, so the array travels as quoted text and not as a nested
  // JSON array.
  j["dados"] = dados;
  return j.dump();
}

IGuiaAutomatizada& TRequesteConsignadoBuscarStatusFila::FromDataSet(TnClientDataSet& ds, bool) {
  requisicaoId = InteiroCampoConsignado(ds, "REQUISICAOIDAPI");
  return *this;
}

std::string TRequesteConsignadoBuscarStatusFila::ToJson() const {
  nlohmann::ordered_json j;
  j["sistema"] = sistema;
  j["requisicaoId"] = requisicaoId;
  return j.dump();
}

IGuiaAutomatizada& TRequesteConsignadoBuscarDadosFila::FromDataSet(TnClientDataSet& ds, bool) {
  requisicaoId = InteiroCampoConsignado(ds, "REQUISICAOIDAPI");
  filaId = InteiroCampoConsignado(ds, "IDFILAAPI");
  return *this;
}

std::string TRequesteConsignadoBuscarDadosFila::ToJson() const {
  nlohmann::ordered_json j;
  j["sistema"] = sistema;
  j["requisicaoId"] = requisicaoId;
  j["filaId"] = filaId;
  return j.dump();
}

}  // namespace corvane
