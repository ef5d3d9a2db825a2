/*
 * Builds sample lines for a layout without reading any posting. MontarPrevia loads the six
 * templates into one list of fields, sorts it, and joins the rendered fields of each section into
 * a line; TextoPrevia then sets the captions and lines out as text. Each field starts from its
 * fixed text or from the sample found by its token's name, and its type, size, fill and quotes
 * then shape that value. Sizes count characters rather than bytes, because the captions and
 * samples hold accented letters.
 */
#include "nPreviaLayoutContabil_U.h"

#include <algorithm>
#include <utility>

#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

// The samples of the tokens, by name (the managerial and accounting tokens
// that read a posting preview as empty).
const std::pair<const char*, const char*> kAmostras[] = {
    {"pCodigoPerCalculo", "1"},       {"pDataInicial", "01/01/1900"},
    {"pDataFinal", "31/01/1900"},     {"pCompet", "01/01/1900"},
    {"pDataLacto", "01/01/1900"},     {"pNumeroLote", "123456"},
    {"CodigoEmpresa", "9999"},        {"CNPJEmpresa", "99999999999999"},
    {"CNPJEmpresaFormatado", ""},     {"RazaoSocialEmp", "Razão Social da Empresa"},
    {"CodigoEstab", "1"},             {"CNPJEstab", "99999999999999"},
    {"CNPJEstabFormatado", ""},       {"RazaoSocialEstab", "Razão Social do Estabelecimento"},
    {"Conta", "999"},                 {"ContaDebito", "999"},
    {"ContaCredito", "998"},          {"ValorLcto", "999.98"},
    {"ValorLctoDebito", "999.98"},    {"ValorLctoCredito", "999.97"},
    {"CodigoHist", "350"},            {"CodigoHistCredito", "350"},
    {"CodigoHistDebito", "350"},      {"DescrHist", "Descrição do Histórico"},
    {"DescrHistCredito", "Descrição do Histórico Crédito"},
    {"DescrHistDebito", "Descrição do Histórico Débito"},
    {"ClassifConta", "52020101"},     {"ClassifContaCredito", "52020101"},
    {"ClassifContaDebito", "52020101"},
    {"CodigoOutEmp", "99"},           {"CodigoLocalCtb", "1"},
    {"DescrLocalCtb", "Descrição do Local Contábil"},
    {"NivelLctoConta", "1"},          {"TabelaContabil", "1"},
    {"ClassifOrgan", "01.001"},
};

// The character count is turned into a byte offset before the cut, so a letter such as "ç", two
// bytes in UTF-8, is not split.
std::string Esquerda(std::string_view texto, std::size_t n) {
  return std::string(texto.substr(0, BytePeloCaractereUTF8(texto, n)));
}

// The two quotes count towards the size: "52020101" with size 5 becomes '520'. A size below 2,
// such as -1, leaves the text inside whole.
std::string Aspas(const std::string& texto, int identificador, int tamanho) {
  if (identificador != 1 && identificador != 2) return texto;
  const std::string aspa = identificador == 1 ? "'" : "\"";
  const std::string dentro = tamanho >= 2 ? Esquerda(texto, static_cast<std::size_t>(tamanho - 2)) : texto;
  return aspa + dentro + aspa;
}

std::string Repetir(const std::string& c, std::size_t n) {
  std::string r;
  for (std::size_t i = 0; i < n; ++i) r += c;
  return r;
}

// The text cut to the size and completed with the fill by the alignment.
std::string Completar(const std::string& texto, int tamanho, const std::string& preencher, int alinhamento) {
  // The size must not be negative, as the cast would turn it into a huge count; the calls in
  // RenderizarCampoPrevia are made only with a positive one.
  std::string t = Esquerda(texto, static_cast<std::size_t>(tamanho));
  // Without a fill a short text stays short, and its blanks are kept; with one, the outer blanks
  // are trimmed so that the fill takes their place.
  if (preencher.empty()) return t;
  t = std::string(ApararEspacos(t));
  // The subtraction is unsigned, so min keeps it from wrapping below zero.
  const std::size_t falta = static_cast<std::size_t>(tamanho) - std::min<std::size_t>(ContarCaracteresUTF8(t), tamanho);
  const std::string c = Esquerda(preencher, 1);
  if (alinhamento == 1) return Repetir(c, falta) + t;
  // An odd remainder goes to the right: "999" in size 8 lacks 5 characters and gets 2 before and 3
  // after.
  if (alinhamento == 2) return Repetir(c, falta / 2) + t + Repetir(c, falta - falta / 2);
  return t + Repetir(c, falta);
}

// A sample date "dd/mm/yyyy" in the field's format (d, dd, m, mm, yy, yyyy).
std::string FormatarData(const std::string& valor, const std::string& formato) {
  // The pieces are taken from fixed places (0, 3 and 6), so a value too short to hold them is
  // returned as it is.
  if (valor.size() < 10) return valor;
  const std::string dd = valor.substr(0, 2), mm = valor.substr(3, 2), yyyy = valor.substr(6, 4);
  std::string r;
  for (std::size_t i = 0; i < formato.size();) {
    // The longer pattern has to be tried first: read as two "yy", the format yyyy would show 1900
    // as 0000.
    auto tem = [&](const char* s) { return formato.compare(i, std::char_traits<char>::length(s), s) == 0; };
    if (tem("yyyy")) { r += yyyy; i += 4; }
    else if (tem("yy")) { r += yyyy.substr(2); i += 2; }
    else if (tem("dd")) { r += dd; i += 2; }
    else if (tem("d")) { r += std::to_string(std::stoi(dd)); i += 1; }
    else if (tem("mm")) { r += mm; i += 2; }
    else if (tem("m")) { r += std::to_string(std::stoi(mm)); i += 1; }
    else r += formato[i++];
  }
  return r;
}

}  // namespace

std::string AmostraToken(std::string_view nome) {
  for (const auto& [token, amostra] : kAmostras)
    if (IguaisSemCaixa(token, nome)) return amostra;
  return {};
}

std::string RenderizarCampoPrevia(const TConfigCampoLayoutContabil& campo, int tipoArquivo) {
  std::string valor = campo.textoFixo.empty() ? AmostraToken(campo.nome) : campo.textoFixo;
  // Text from outside the tokens has no name and leaves here, untouched by size, fill or quotes.
  if (!campo.textoFixo.empty() && campo.nome.empty()) return campo.textoFixo;
  const bool data = campo.tipo == 3 || campo.tipo == 4;
  // In a fixed-width file the fill goes inside the quotes. "999" with size 7, fill "*", left and
  // single quotes becomes 999**** and then '999**', while a delimited file gives '999'**.
  if (tipoArquivo == 1 && !campo.preencher.empty() && campo.identificadorTexto != 0 && campo.tamanho > 0)
    valor = Completar(valor, campo.tamanho, campo.preencher, campo.alinhamento);
  if (!data) valor = Aspas(valor, campo.identificadorTexto, campo.tamanho);
  if (campo.tamanho == 0) return {};
  if (data) {
    // A date without a sample shows one zero for each character of the format, separators
    // included: ten for dd/mm/yyyy.
    const std::string texto =
        valor.empty() || valor == "0" ? std::string(campo.formato.size(), '0') : FormatarData(valor, campo.formato);
    // Size -1 keeps the quotes from cutting the date, whose length comes from its format alone.
    return Aspas(texto, campo.identificadorTexto, -1);
  }
  if (campo.tipo < 1 || campo.tipo > 6) return {};
  if (campo.tamanho < 0) return valor;
  return Completar(valor, campo.tamanho, campo.preencher, campo.alinhamento);
}

std::vector<TnSecaoPrevia> MontarPrevia(const std::array<std::string, 6>& legendas,
                                        const std::array<std::string, 6>& modelos, int tipoArquivo,
                                        const std::string& delimitador) {
  std::vector<TConfigCampoLayoutContabil> campos;
  for (int s = 0; s < 6; ++s)
    CarregarCampoLayoutContabil(campos, modelos[s], tipoArquivo, static_cast<TnRegistroLayoutContabil>(s + 1));
  std::stable_sort(campos.begin(), campos.end(), TOrdernarListaLayoutContabil());
  // The delimiter is written before each field, the first included, so two fields 999 and 350 with
  // ";" give ";999;350". Fixed text counts as a field too.
  const bool delimita = tipoArquivo == 2 && !delimitador.empty() && delimitador != "~";
  std::vector<TnSecaoPrevia> secoes;
  for (int s = 0; s < 6; ++s) {
    if (modelos[s].empty()) continue;
    TnSecaoPrevia secao{legendas[s], {}};
    for (const auto& c : campos)
      if (static_cast<int>(c.registro) == s + 1)
        secao.linha += (delimita ? delimitador : std::string()) + RenderizarCampoPrevia(c, tipoArquivo);
    secoes.push_back(std::move(secao));
  }
  return secoes;
}

std::string TextoPrevia(const std::vector<TnSecaoPrevia>& secoes) {
  std::string texto;
  for (std::size_t i = 0; i < secoes.size(); ++i) {
    // The line before already ends with a break, so this second one makes the empty line between
    // sections.
    if (i > 0) texto += "\n";
    texto += secoes[i].legenda + ":\n" + secoes[i].linha + "\n";
  }
  return texto;
}

}  // namespace corvane
