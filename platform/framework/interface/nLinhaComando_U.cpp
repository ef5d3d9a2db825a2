#include "nLinhaComando_U.h"

#include <algorithm>
#include <sstream>

namespace fw {

namespace {

// Valid before and after any command.
const TnOpcao kAjuda{.nome = "--help", .descricao = "Mostra a ajuda (de um comando: tavirel COMANDO --help)"};
const TnOpcao kVerbose{.nome = "--verbose", .descricao = "Mostra também as mensagens de informação e depuração"};

bool EhOpcao(std::string_view palavra) { return palavra.size() > 1 && palavra[0] == '-'; }

std::string Juntar(const std::vector<std::string>& partes, std::string_view separador) {
  std::string r;
  for (const std::string& p : partes) {
    if (!r.empty()) r += separador;
    r += p;
  }
  return r;
}

// "a, b ou c"
std::string Listar(const std::vector<std::string>& itens) {
  if (itens.size() <= 1) return Juntar(itens, "");
  std::vector<std::string> inicio(itens.begin(), itens.end() - 1);
  return Juntar(inicio, ", ") + " ou " + itens.back();
}

struct TnPalavraOpcao {
  std::string nome;
  std::string valor;
  bool comIgual = false;  // "--name=value"
};

TnPalavraOpcao DividirOpcao(const std::string& palavra) {
  const size_t igual = palavra.find('=');
  if (igual == std::string::npos) return {palavra, {}, false};
  return {palavra.substr(0, igual), palavra.substr(igual + 1), true};
}

// The option's value from "--name=value" or the next word; advances `i`
// past what it used.
std::string LerValor(const TnOpcao& opcao, const TnPalavraOpcao& palavra,
                     const std::vector<std::string>& argumentos, size_t& i) {
  ++i;
  if (!opcao.TemValor()) {
    if (palavra.comIgual) throw EArgumentoInvalido("a opção " + opcao.nome + " não aceita valor");
    return {};
  }
  std::string valor = palavra.valor;
  if (!palavra.comIgual) {
    if (i >= argumentos.size() || EhOpcao(argumentos[i]))
      throw EArgumentoInvalido("a opção " + opcao.nome + " requer um valor");
    valor = argumentos[i++];
  }
  if (valor.empty()) throw EArgumentoInvalido("a opção " + opcao.nome + " requer um valor");
  if (!opcao.escolhas.empty() &&
      std::find(opcao.escolhas.begin(), opcao.escolhas.end(), valor) == opcao.escolhas.end())
    throw EArgumentoInvalido("valor inválido para " + opcao.nome + ": " + valor + " (use " +
                             Listar(opcao.escolhas) + ")");
  return valor;
}

void Guardar(TnArgumentos& argumentos, const TnOpcao& opcao, std::string valor) {
  if (!opcao.repetivel && argumentos.Tem(opcao.nome))
    throw EArgumentoInvalido("a opção " + opcao.nome + " foi informada mais de uma vez");
  argumentos.AdicionarOpcao(opcao.nome, std::move(valor));
}

bool ComecaCom(const std::vector<std::string>& caminho, const std::vector<std::string>& prefixo) {
  return caminho.size() >= prefixo.size() && std::equal(prefixo.begin(), prefixo.end(), caminho.begin());
}

std::string Uso(const TnOpcao& opcao) {
  return opcao.TemValor() ? opcao.nome + " " + opcao.valor : opcao.nome;
}

// Two columns; a description's own line breaks continue in its column.
void LinhaDeAjuda(std::ostream& s, const std::string& esquerda, const std::string& direita) {
  constexpr size_t kColuna = 24;
  const std::string recuo = "\n  " + std::string(kColuna, ' ');
  s << "  " << esquerda;
  if (esquerda.size() + 2 < kColuna)
    s << std::string(kColuna - esquerda.size(), ' ');
  else
    s << recuo;
  for (char c : direita) c == '\n' ? s << recuo : s << c;
  s << '\n';
}

}  // namespace

std::string TnArgumentos::Valor(std::string_view opcao, std::string_view padrao) const {
  auto it = opcoes_.find(std::string(opcao));
  return it == opcoes_.end() ? std::string(padrao) : it->second.back();
}

std::vector<std::string> TnArgumentos::Valores(std::string_view opcao) const {
  auto it = opcoes_.find(std::string(opcao));
  return it == opcoes_.end() ? std::vector<std::string>{} : it->second;
}

int TnArgumentos::InteiroPositivo(std::string_view opcao, std::string_view falta, std::string_view invalido,
                                  std::string_view padrao) const {
  const std::string texto = Valor(opcao, padrao);
  if (texto.empty()) throw EArgumentoInvalido(std::string(falta));
  try {
    std::size_t usados = 0;
    const int valor = std::stoi(texto, &usados);
    if (usados == texto.size() && valor > 0) return valor;
  } catch (const std::exception&) {  // not a number, or out of range
  }
  throw EArgumentoInvalido(std::string(invalido) + ": " + texto);
}

std::string TnComando::Nome() const { return Juntar(caminho, " "); }

void TnTabelaComandos::Adicionar(TnComando comando) {
  if (comando.caminho.empty()) throw std::logic_error("Comando sem nome");
  for (const TnComando& existente : comandos_)
    if (ComecaCom(existente.caminho, comando.caminho) || ComecaCom(comando.caminho, existente.caminho))
      throw std::logic_error("Comando em conflito: " + comando.Nome() + " e " + existente.Nome());
  comandos_.push_back(std::move(comando));
}

void TnTabelaComandos::AdicionarOpcaoComum(TnOpcao opcao) { opcoesComuns_.push_back(std::move(opcao)); }

const TnOpcao* TnTabelaComandos::OpcaoComum(std::string_view nome) const {
  for (const TnOpcao& opcao : opcoesComuns_)
    if (opcao.nome == nome) return &opcao;
  return nullptr;
}

const TnOpcao* TnTabelaComandos::OpcaoDoComando(const TnComando& comando, std::string_view nome) const {
  for (const TnOpcao& opcao : comando.opcoes)
    if (opcao.nome == nome) return &opcao;
  const TnOpcao* comum = OpcaoComum(nome);
  if (!comum) return nullptr;
  if (std::find(comando.opcoesComuns.begin(), comando.opcoesComuns.end(), nome) == comando.opcoesComuns.end())
    throw EArgumentoInvalido("a opção " + comum->nome + " não se aplica ao comando " + comando.Nome());
  return comum;
}

const TnComando* TnTabelaComandos::Encontrar(const std::vector<std::string>& palavras, size_t& usadas) const {
  for (const TnComando& comando : comandos_)
    if (ComecaCom(palavras, comando.caminho)) {
      usadas = comando.caminho.size();
      return &comando;
    }
  // Not a command: a group of commands cut short ("db"), or unknown.
  for (size_t n = std::min<size_t>(palavras.size(), 3); n > 0; --n) {
    const std::vector<std::string> prefixo(palavras.begin(), palavras.begin() + n);
    const auto possiveis = Continuacoes(prefixo);
    if (possiveis.empty()) continue;
    const std::string uso = " (use " + Listar(possiveis) + ")";
    if (n == palavras.size()) throw EComandoDesconhecido("comando incompleto: " + Juntar(prefixo, " ") + uso);
    throw EComandoDesconhecido("comando desconhecido: " + Juntar(prefixo, " ") + " " + palavras[n] + uso);
  }
  throw EComandoDesconhecido("comando desconhecido: " + (palavras.empty() ? std::string() : palavras[0]));
}

std::vector<std::string> TnTabelaComandos::Continuacoes(const std::vector<std::string>& prefixo) const {
  std::vector<std::string> nomes;
  for (const TnComando& comando : comandos_)
    if (comando.caminho.size() > prefixo.size() && ComecaCom(comando.caminho, prefixo))
      nomes.push_back(comando.Nome());
  return nomes;
}

bool TnTabelaComandos::PedeVerbose(const std::vector<std::string>& argumentos) {
  for (const std::string& palavra : argumentos) {
    if (palavra == "--") return false;
    if (palavra == kVerbose.nome) return true;
  }
  return false;
}

TnLinhaComando TnTabelaComandos::Analisar(const std::vector<std::string>& argumentos) const {
  TnLinhaComando linha;
  size_t i = 0;

  // Before the command: the options every command knows, and common ones,
  // checked against the command once it is known.
  std::vector<std::pair<const TnOpcao*, std::string>> comunsAntes;
  while (i < argumentos.size() && EhOpcao(argumentos[i]) && argumentos[i] != "--") {
    const TnPalavraOpcao palavra = DividirOpcao(argumentos[i]);
    if (palavra.nome == kAjuda.nome || palavra.nome == "-h") {
      LerValor(kAjuda, palavra, argumentos, i);
      linha.ajuda = true;
    } else if (palavra.nome == kVerbose.nome) {
      LerValor(kVerbose, palavra, argumentos, i);
      linha.verbose = true;
    } else if (const TnOpcao* comum = OpcaoComum(palavra.nome)) {
      comunsAntes.emplace_back(comum, LerValor(*comum, palavra, argumentos, i));
    } else {
      throw EArgumentoInvalido("opção desconhecida: " + palavra.nome);
    }
  }

  if (i < argumentos.size() && argumentos[i] == "help") {
    linha.ajuda = true;
    ++i;
  }
  if (i >= argumentos.size()) {
    if (linha.ajuda) return linha;
    throw EArgumentoInvalido("nenhum comando informado");
  }

  std::vector<std::string> palavras;
  for (size_t j = i; j < argumentos.size() && !EhOpcao(argumentos[j]); ++j) palavras.push_back(argumentos[j]);
  if (palavras.empty()) throw EArgumentoInvalido("nenhum comando informado");
  size_t usadas = 0;
  linha.comando = Encontrar(palavras, usadas);
  i += usadas;
  const TnComando& comando = *linha.comando;
  if (linha.ajuda) return linha;

  for (auto& [opcao, valor] : comunsAntes) {
    OpcaoDoComando(comando, opcao->nome);  // throws when the command does not take it
    Guardar(linha.argumentos, *opcao, std::move(valor));
  }

  bool soPosicionais = false;
  while (i < argumentos.size()) {
    const std::string& palavra = argumentos[i];
    if (soPosicionais || !EhOpcao(palavra)) {
      linha.argumentos.AdicionarPosicional(palavra);
      ++i;
      continue;
    }
    if (palavra == "--") {
      soPosicionais = true;
      ++i;
      continue;
    }
    const TnPalavraOpcao partes = DividirOpcao(palavra);
    if (partes.nome == kAjuda.nome || partes.nome == "-h") {
      linha.ajuda = true;
      return linha;
    }
    if (partes.nome == kVerbose.nome) {
      LerValor(kVerbose, partes, argumentos, i);
      linha.verbose = true;
      continue;
    }
    const TnOpcao* opcao = OpcaoDoComando(comando, partes.nome);
    if (!opcao) throw EArgumentoInvalido("opção desconhecida: " + partes.nome);
    Guardar(linha.argumentos, *opcao, LerValor(*opcao, partes, argumentos, i));
  }

  const auto& posicionais = linha.argumentos.Posicionais();
  if (posicionais.size() < comando.minPosicionais)
    throw EArgumentoInvalido("faltam argumentos para o comando " + comando.Nome() + ": " + comando.argumentos);
  if (posicionais.size() > comando.maxPosicionais)
    throw EArgumentoInvalido("argumento inesperado para o comando " + comando.Nome() + ": " +
                             posicionais[comando.maxPosicionais]);
  return linha;
}

std::vector<const TnOpcao*> TnTabelaComandos::OpcoesDe(const TnComando& comando) const {
  std::vector<const TnOpcao*> opcoes;
  for (const std::string& nome : comando.opcoesComuns)
    if (const TnOpcao* comum = OpcaoComum(nome)) opcoes.push_back(comum);
  for (const TnOpcao& opcao : comando.opcoes) opcoes.push_back(&opcao);
  return opcoes;
}

std::string TnTabelaComandos::Ajuda() const {
  std::ostringstream s;
  s << "Uso: " << programa_ << " COMANDO [ARGUMENTOS] [OPÇÕES]\n\nComandos:\n";
  LinhaDeAjuda(s, "help [COMANDO]", "Mostra esta ajuda, ou a de um comando");
  for (const TnComando& comando : comandos_) LinhaDeAjuda(s, comando.Nome(), comando.resumo);
  s << "\nOpções comuns:\n";
  for (const TnOpcao& opcao : opcoesComuns_) LinhaDeAjuda(s, Uso(opcao), opcao.descricao);
  LinhaDeAjuda(s, Uso(kVerbose), kVerbose.descricao);
  LinhaDeAjuda(s, Uso(kAjuda), kAjuda.descricao);
  return s.str();
}

std::string TnTabelaComandos::Ajuda(const TnComando& comando) const {
  std::ostringstream s;
  s << "Uso: " << programa_ << ' ' << comando.Nome();
  if (!comando.argumentos.empty()) s << ' ' << comando.argumentos;
  const auto opcoes = OpcoesDe(comando);
  for (const TnOpcao* opcao : opcoes) s << " [" << Uso(*opcao) << (opcao->repetivel ? " ..." : "") << ']';
  s << "\n\n" << comando.resumo << '\n';
  if (!opcoes.empty()) {
    s << "\nOpções:\n";
    for (const TnOpcao* opcao : opcoes) LinhaDeAjuda(s, Uso(*opcao), opcao->descricao);
  }
  return s.str();
}

}  // namespace fw
