#include "nQualificacaoOnline_U.h"

#include <utility>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr std::pair<std::string_view, std::string_view> kAcentos[] = {
    {"á", "a"}, {"à", "a"}, {"ã", "a"}, {"â", "a"}, {"ä", "a"}, {"Á", "A"}, {"À", "A"}, {"Ã", "A"}, {"Â", "A"},
    {"Ä", "A"}, {"é", "e"}, {"è", "e"}, {"ê", "e"}, {"É", "E"}, {"È", "E"}, {"Ê", "E"}, {"í", "i"}, {"ì", "i"},
    {"Í", "I"}, {"Ì", "I"}, {"ó", "o"}, {"ò", "o"}, {"ö", "o"}, {"õ", "o"}, {"ô", "o"}, {"Ó", "O"}, {"Ò", "O"},
    {"Ö", "O"}, {"Õ", "O"}, {"Ô", "O"}, {"ú", "u"}, {"ù", "u"}, {"ü", "u"}, {"Ú", "U"}, {"Ù", "U"}, {"Ü", "U"},
    {"ç", "c"}, {"Ç", "C"}, {"ñ", "n"}, {"Ñ", "N"}};

constexpr std::string_view kRemovidos[] = {
    "<", ">", "!", "#", "$", "%", "¨", "&", "*", "(", ")", "_", "+", "=", "{", "}", "[", "]", "?", ";", ":",
    ",", "|", "~", "^", "´", "æ", "Æ", "ø", "£", "Ø", "ƒ", "ª", "º", "¿", "®", "½", "¼", "ß", "µ", "þ", "ý",
    "Ý", ".", "/", "\\", "§", "-", "@", "\"", "`", "'"};

std::string Trocar(std::string texto, std::string_view de, std::string_view para) {
  std::string resultado;
  std::size_t inicio = 0;
  for (std::size_t achado; (achado = texto.find(de, inicio)) != std::string::npos; inicio = achado + de.size()) {
    resultado.append(texto, inicio, achado - inicio);
    resultado += para;
  }
  resultado.append(texto, inicio, std::string::npos);
  return resultado;
}

std::string UmBrancoPorSequencia(std::string_view texto) {
  std::string resultado;
  for (char c : texto)
    if (c != ' ' || resultado.empty() || resultado.back() != ' ') resultado += c;
  return resultado;
}

// The text of an HTML fragment: tags dropped, "<br>" as "|", the common
// entities decoded, blanks trimmed.
std::string TextoDaCelula(std::string_view html) {
  std::string texto;
  for (std::size_t i = 0; i < html.size(); ++i) {
    if (html[i] != '<') {
      texto += html[i];
      continue;
    }
    const std::size_t fim = html.find('>', i);
    if (fim == std::string_view::npos) break;
    if (EmMaiusculas(html.substr(i, 3)) == "<BR") texto += '|';
    i = fim;
  }
  for (auto [de, para] : {std::pair{"&nbsp;", " "}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}})
    texto = Trocar(std::move(texto), de, para);
  return std::string(ApararEspacos(texto));
}

// The contents of each <tag ...>...</tag> of html, in order.
std::vector<std::string_view> Conteudos(std::string_view html, std::string_view tag) {
  std::vector<std::string_view> partes;
  const std::string maiusculo = EmMaiusculas(html);
  const std::string abre = "<" + EmMaiusculas(tag);
  const std::string fecha = "</" + EmMaiusculas(tag);
  for (std::size_t p = 0; (p = maiusculo.find(abre, p)) != std::string::npos;) {
    const char depois = p + abre.size() < maiusculo.size() ? maiusculo[p + abre.size()] : '>';
    if (depois != '>' && depois != ' ') {
      p += abre.size();
      continue;
    }
    const std::size_t inicio = maiusculo.find('>', p);
    if (inicio == std::string::npos) break;
    const std::size_t fim = maiusculo.find(fecha, inicio);
    partes.push_back(html.substr(inicio + 1, (fim == std::string::npos ? html.size() : fim) - inicio - 1));
    if (fim == std::string::npos) break;
    p = fim + fecha.size();
  }
  return partes;
}

std::string_view TabelaResultado(TnCadastrosQualificacaoCadastral tipo) {
  return tipo == TnCadastrosQualificacaoCadastral::Pessoa ? "ESOCIALQUALIF" : "ESOCIALQUALIFTERC";
}
std::string_view ChaveResultado(TnCadastrosQualificacaoCadastral tipo) {
  return tipo == TnCadastrosQualificacaoCadastral::Pessoa ? "CODIGOFUNCPESSOA" : "CODIGOTERC";
}

}  // namespace

int CalcularTotalEtapas(int pessoas) { return pessoas <= 10 ? 1 : (pessoas + 9) / 10; }

std::string LimparNome(std::string_view nome) {
  std::string texto = UmBrancoPorSequencia(nome);
  for (auto [de, para] : kAcentos) texto = Trocar(std::move(texto), de, para);
  for (std::string_view removido : kRemovidos) texto = Trocar(std::move(texto), removido, "");
  return texto;
}

std::string PrepararNome(std::string_view nome) {
  std::string limpo = LimparNome(nome);
  if (!IguaisSemCaixa(limpo, nome)) return limpo;
  return Trocar(std::string(nome), "  ", " ");
}

TnAvaliacaoQualif AvaliarResultado(const TnQualificacao& q) {
  TnAvaliacaoQualif a;
  for (const std::string& m : q.mensagens) a.observacao += m + "\r\n";
  if (!q.orientacoes.empty()) {
    a.observacao += "\r\nOrientação:\r\n\r\n";
    for (const std::string& o : q.orientacoes) a.observacao += o + "\r\n";
  }
  const bool corretos = EmMaiusculas(a.observacao).find("CORRETOS") != std::string::npos;
  a.status = corretos && a.observacao.find("Verifique os dados digitados") == std::string::npos ? 1 : 2;
  return a;
}

void TnRuvConvHtmlToXmleSocialQualif::ConverterHtml(std::string_view html) {
  for (std::string_view linha : Conteudos(html, "tr")) {
    const std::vector<std::string_view> celulas = Conteudos(linha, "td");
    if (celulas.size() < 3) continue;
    TnQualificacao q;
    q.cpf = TextoDaCelula(celulas[0]);
    q.dataNascimento = TextoDaCelula(celulas[1]);
    q.mensagens = SepararLista(TextoDaCelula(celulas[2]), '|');
    if (celulas.size() > 3) q.orientacoes = SepararLista(TextoDaCelula(celulas[3]), '|');
    lista_.push_back(std::move(q));
  }
}

int ContemTexto(const TnQualificacao& q, std::string_view chave) {
  for (const std::string& m : q.mensagens)
    if (m.find(chave) != std::string::npos) return 1;
  return 0;
}

void TeSocialQualificacaoOnline::PreencherDe(const TnQualificacao& q) {
  nis = ContemTexto(q, "NIS");
  cpf = ContemTexto(q, "CPF");
  nome = ContemTexto(q, "nome informado");
  dataNascimento = ContemTexto(q, "data de nascimento");
  dataNascimento2 = dataNascimento;
  nome2 = nome;
}

void ExcluirQualificacaoDia(TnDMConexao& conexao, TnCadastrosQualificacaoCadastral tipo, int codigo, TnData dia) {
  conexao.Executar("DELETE FROM " + std::string(TabelaResultado(tipo)) + " WHERE " +
                       std::string(ChaveResultado(tipo)) + " = :CODIGO AND ((DATA = :DIA) OR (STATUS = 3))",
                   {{"CODIGO", TnValor(std::int32_t{codigo})}, {"DIA", TnValor(dia)}});
}

// The flags fill the columns that name the same check: the NIS its validity
// and the social-security registry's NIS, the CPF its validity and the
// registry's CPF, the name its validity and the CPF registry's name, the
// birth date its validity and both registries' dates. The other codes stay
// at no divergence; the observation keeps the page's words.
void TeSocialQualificacaoOnline::Gravar(TnDMConexao& conexao, TnCadastrosQualificacaoCadastral tipo,
                                        TnData hoje) const {
  ExcluirQualificacaoDia(conexao, tipo, codigo, hoje);
  const int nomeErrado = nome | nome2;
  const int dataErrada = dataNascimento | dataNascimento2;
  auto v = [](int x) { return TnValor(std::int32_t{x}); };
  conexao.Executar(
      "INSERT INTO " + std::string(TabelaResultado(tipo)) + " (" + std::string(ChaveResultado(tipo)) +
          ", DATA, STATUS, CODNISINV, CODCPFINV, CODNOMEINV, CODDNINV, CODCNISNIS, CODCNISDN, CODCNISOBITO, "
          "CODCNISCPF, CODCNISCPFNAOINF, CODCPFNAOCONSTA, CODCPFNULO, CODCPFCANCELADO, CODCPFSUSPENSO, CODCPFDN, "
          "CODCPFNOME, CODORIENTACAOCPF, CODORIENTACAONIS, OBS) VALUES (:CODIGO, :DIA, :STATUS, :NIS, :CPF, :NOME, "
          ":DN, :NIS, :DN, 0, :CPF, 0, 0, 0, 0, 0, :DN, :NOME, 0, 0, :OBS)",
      {{"CODIGO", v(codigo)}, {"DIA", TnValor(hoje)}, {"STATUS", TnValor(static_cast<std::int16_t>(status))},
       {"NIS", v(nis)}, {"CPF", v(cpf)}, {"NOME", v(nomeErrado)}, {"DN", v(dataErrada)},
       {"OBS", TnValor(observacao)}});
}

}  // namespace payroll
