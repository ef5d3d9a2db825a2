#pragma once
// The command line's grammar: a table of commands (a path of words such as
// "db init", its arguments, its options and its handler) and the parser that
// turns argv into the command to run. Options shared by many commands
// (--database, --user, --answer, --company) are declared once in the table
// and a command names the ones it takes. The host owns the table; a layer
// adds commands to it through nRegistroComandos_U.h.
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class TnContextoHost;
class TnTabelaComandos;

// Bad arguments: the host prints the message and exits 2.
class EArgumentoInvalido : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// The words name no command of the table (or only the start of some).
class EComandoDesconhecido : public EArgumentoInvalido {
 public:
  using EArgumentoInvalido::EArgumentoInvalido;
};

// The host's common options, which commands name in `opcoesComuns`.
inline constexpr const char* kOpcaoBanco = "--database";
inline constexpr const char* kOpcaoEmpresa = "--company";
inline constexpr const char* kOpcaoPeriodo = "--period";
inline constexpr const char* kOpcaoCompetDe = "--compet-from";
inline constexpr const char* kOpcaoCompetAte = "--compet-to";
// What a --company or --period that is no whole number above zero is called
// (TnArgumentos::InteiroPositivo), alike in every command.
inline constexpr const char* kEmpresaInvalida = "Empresa inválida";
inline constexpr const char* kPeriodoInvalido = "Período de cálculo inválido";

struct TnOpcao {
  // Defaults on every member, so that tables name only what they set.
  std::string nome = {};                   // "--database"
  std::string valor = {};                  // the value's name in the help ("D"); empty: a flag
  std::string descricao = {};
  bool repetivel = false;                  // --answer, --param, --set
  std::vector<std::string> escolhas = {};  // the values allowed, when limited (--format)

  bool TemValor() const { return !valor.empty(); }
};

// What the parser found for one command.
class TnArgumentos {
 public:
  const std::vector<std::string>& Posicionais() const { return posicionais_; }
  bool Tem(std::string_view opcao) const { return opcoes_.count(std::string(opcao)) > 0; }
  // The option's value; `padrao` when it was not given.
  std::string Valor(std::string_view opcao, std::string_view padrao = {}) const;
  // Every value of a repeatable option, in the order given.
  std::vector<std::string> Valores(std::string_view opcao) const;
  // A whole number above zero (`padrao` when not given). EArgumentoInvalido
  // with `falta` when there is none, with "`invalido`: TEXT" when the text
  // is not one.
  int InteiroPositivo(std::string_view opcao, std::string_view falta, std::string_view invalido,
                      std::string_view padrao = {}) const;

  void AdicionarPosicional(std::string valor) { posicionais_.push_back(std::move(valor)); }
  void AdicionarOpcao(const std::string& opcao, std::string valor) {
    opcoes_[opcao].push_back(std::move(valor));
  }

 private:
  std::vector<std::string> posicionais_;
  std::map<std::string, std::vector<std::string>> opcoes_;
};

// What a handler gets: its arguments, the terminal's streams, the user
// context it runs in and the plug-ins loaded for it.
struct TnExecucao {
  const TnArgumentos& argumentos;
  std::ostream& saida;
  std::ostream& erros;
  TnContextoHost& contexto;
  const TnTabelaComandos& tabela;
  // Package names in load order; empty for a command that loads none.
  std::vector<std::string> bibliotecas;
  // Standard input; questions and passwords are typed there only when it
  // is a terminal.
  std::istream& entrada;
  bool entradaEhTerminal = false;
  // Runs an operation as the host's module commands run theirs (the --user
  // signed in, the --answer options answering the questions, the module's
  // messages shown on the run's `saida`, its refusals as exit codes), for a
  // layer's command that drives a module; empty where no host gives it (the
  // operation then runs as it is).
  std::function<int(TnExecucao&, const std::function<int()>&)> comoModulo = {};
};

inline constexpr size_t kSemLimite = std::numeric_limits<size_t>::max();

struct TnComando {
  std::vector<std::string> caminho = {};       // {"db", "init"}
  std::string resumo = {};                     // one line for the command list
  std::string argumentos = {};                 // positional arguments in the help ("CLASS NAME=VALUE ...")
  std::vector<std::string> opcoesComuns = {};  // common options it takes ("--database")
  std::vector<TnOpcao> opcoes = {};            // its own options
  size_t minPosicionais = 0;
  size_t maxPosicionais = 0;                   // kSemLimite: any number
  bool carregaPlugins = false;                 // needs Corvane and Ostrel loaded
  std::function<int(TnExecucao&)> executar = {};  // returns the exit code

  std::string Nome() const;  // "db init"
};

struct TnLinhaComando {
  const TnComando* comando = nullptr;  // null with `ajuda`: the general help
  bool ajuda = false;                  // --help, or help [COMMAND]
  bool verbose = false;
  TnArgumentos argumentos;
};

class TnTabelaComandos {
 public:
  explicit TnTabelaComandos(std::string programa) : programa_(std::move(programa)) {}

  // Throws std::logic_error for a repeated path or a word that is both a
  // command and the start of longer ones.
  void Adicionar(TnComando comando);
  void AdicionarOpcaoComum(TnOpcao opcao);

  // Throws EArgumentoInvalido with a one-line message (EComandoDesconhecido
  // when the words name no command).
  TnLinhaComando Analisar(const std::vector<std::string>& argumentos) const;
  // Whether --verbose is among the options, known before the command is.
  static bool PedeVerbose(const std::vector<std::string>& argumentos);

  std::string Ajuda() const;
  std::string Ajuda(const TnComando& comando) const;
  const std::string& Programa() const { return programa_; }
  const std::vector<TnComando>& Comandos() const { return comandos_; }

 private:
  const TnOpcao* OpcaoComum(std::string_view nome) const;
  const TnOpcao* OpcaoDoComando(const TnComando& comando, std::string_view nome) const;
  const TnComando* Encontrar(const std::vector<std::string>& palavras, size_t& usadas) const;
  std::vector<std::string> Continuacoes(const std::vector<std::string>& prefixo) const;
  std::vector<const TnOpcao*> OpcoesDe(const TnComando& comando) const;

  std::string programa_;
  std::vector<TnComando> comandos_;
  std::vector<TnOpcao> opcoesComuns_;
};

}  // namespace fw
