/*
 * Converts the listing's texts into typed values and drives the record-by-record loading shared by
 * the importers. Bad numbers quietly become zero and an unreadable competence becomes an empty
 * optional, but a bad date throws. ConverterComProgresso catches that exception and adds the
 * position of the record, so the conversions themselves need not know where their text came from.
 */
#include "nRuveConsignadoRegistro_U.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace corvane {

using namespace fw;

int InteiroConsignado(std::string_view texto) {
  const std::string_view t = ApararEspacos(texto);
  int valor = 0;
  const auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), valor);
  // Requiring the whole text to be consumed makes "12a" give 0 instead of 12; a number too large
  // for int also gives 0.
  if (erro != std::errc() || fim != t.data() + t.size()) return 0;
  return valor;
}

TnData DataConsignado(std::string_view texto) {
  const std::string_view t = ApararEspacos(texto);
  // The time, when given, follows the date after a blank or a "T".
  const std::string_view data = t.substr(0, t.find_first_of(" T"));
  if (const auto d = TnData::Ler(data)) return *d;
  throw std::invalid_argument("'" + std::string(texto) + "' não é uma data válida.");
}

std::optional<TnData> CompetenciaConsignado(std::string_view texto) {
  const std::string t(ApararEspacos(texto));
  if (const auto d = TnData::LerBR(t)) return d;
  // Reached only when the text isn't a full date: "03/2025" is retried as "01/03/2025".
  if (const auto d = TnData::LerBR("01/" + t)) return d;
  return std::nullopt;
}

namespace {
// "150,00": no point, one comma and one or two digits after it at the end.
bool VirgulaDecimal(std::string_view t) {
  if (t.find('.') != std::string_view::npos) return false;
  const auto virgula = t.find(',');
  if (virgula == std::string_view::npos || t.find(',', virgula + 1) != std::string_view::npos) return false;
  const std::string_view depois = t.substr(virgula + 1);
  if (depois.empty() || depois.size() > 2) return false;
  for (char c : depois)
    if (c < '0' || c > '9') return false;
  return true;
}
}  // namespace

TnDecimal ValorConsignado(std::string_view texto) {
  std::string t(ApararEspacos(texto));
  if (VirgulaDecimal(t)) {
    t[t.find(',')] = '.';
  } else {
    // A comma that isn't decimal is taken for a thousands mark, so "1,234" becomes 1234, while
    // "150,00" took the branch above and became 150.00.
    std::erase(t, ',');
  }
  const auto valor = TnDecimal::LerMaquina(t);
  return valor ? *valor : TnDecimal();
}

std::string TextoArquivoConsignado(const std::string& nome) {
  std::ifstream in(nome, std::ios::binary);
  if (!in) throw std::runtime_error("Não foi possível abrir o arquivo " + nome + ".");
  std::ostringstream s;
  s << in.rdbuf();
  std::string texto = s.str();
  // Searching backwards from position 0 tests the start of the text alone; a mark left there would
  // stick to the first field.
  if (texto.rfind("\xEF\xBB\xBF", 0) == 0) texto.erase(0, 3);
  return texto;
}

void TnRuvImporteConsignadoBase::ConverterComProgresso(
    std::size_t total, const std::function<TNruveConsignadoRegistro(std::size_t)>& registro,
    const std::function<std::string(std::size_t)>& onde, TnListaConsignado& destino) {
  if (progresso_) {
    progresso_->ConfigurarProgressoParcial(static_cast<std::int64_t>(total));
    progresso_->MostrarTexto(kMsgCarregandoLinhasConsignado);
  }
  for (std::size_t i = 0; i < total; ++i) {
    try {
      destino.push_back(registro(i));
    } catch (const std::invalid_argument& e) {
      // Other exception types pass through unchanged. Records converted before the failure stay in
      // destino.
      throw std::invalid_argument(onde(i) + e.what());
    }
    if (progresso_) progresso_->IncProgressoParcial();
  }
}

std::string TnRuvImporteConsignadoBase::TextoParam(std::string_view alias) const {
  // Before SetParams is called, every alias reads as empty.
  if (!params_) return {};
  return std::string(ApararEspacos(params_->Param(alias).AsString()));
}

}  // namespace corvane
