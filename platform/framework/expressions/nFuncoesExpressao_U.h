#pragma once
// Functions that field expressions call by name, either through
// EXTERNO("NAME", [args]) / EXTERNOSEMCACHE("NAME", [args]) or directly as
// NAME(args). Units register them at library start-up and remove them at its
// shut-down (a name left bound to an unloaded library's code would crash its
// next call); the registry is one per process. A function receives its arguments as
// texts (dates "dd/mm/yyyy", an empty text is no value) and answers a value
// (null is no value). State a function keeps between calls belongs to the
// user, so it comes from the row it is called for, never from a global.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {

class TnContextoHost;
class TnDM;

// Named state objects of one user's (or one module's) expression functions,
// such as the last value seen by a change-detecting function.
class TnEstadoFuncoesExpressao {
 public:
  // The object kept under `nome`, created empty on first use. Throws
  // std::logic_error when the name holds an object of another type.
  template <class T>
  T& Pegar(std::string_view nome) {
    std::any& slot = objetos_[std::string(nome)];
    if (!slot.has_value()) slot = std::make_shared<T>();
    auto* guardado = std::any_cast<std::shared_ptr<T>>(&slot);
    if (guardado == nullptr) ErroTipo(nome);
    return **guardado;
  }
  void Limpar() { objetos_.clear(); }

 private:
  [[noreturn]] static void ErroTipo(std::string_view nome);
  std::map<std::string, std::any, TnMenorSemCaixa> objetos_;
};

// The row an expression is evaluated on: its fields, the dataset state of the
// modules it asks about and the user's context.
class ITnLinhaExpressao {
 public:
  virtual ~ITnLinhaExpressao() = default;
  // The value of a field, names compared without regard to case; throws
  // (any std::exception) when the row has no such field.
  virtual TnValor ValorCampo(std::string_view nome) const = 0;
  // FORMSTATE: "dsInsert", "dsEdit" or "dsBrowse" for the module or form named
  // (the empty text when it is not open).
  virtual std::string EstadoModulo(std::string_view modulo) const = 0;
  // The user's host context; null when evaluated outside one.
  virtual TnContextoHost* ContextoHost() const = 0;
  // The module whose current row this is, for a function whose answer
  // depends on the kind of screen asking; null for a row held in memory.
  virtual const TnDM* Modulo() const { return nullptr; }
  // Where the functions keep their state for this user or module. The default
  // row keeps none and throws std::logic_error.
  virtual TnEstadoFuncoesExpressao& EstadoFuncoes();
};

using TnArgumentosExpressao = std::vector<std::string>;
using TnFuncaoExpressao = std::function<TnValor(const TnArgumentosExpressao&, ITnLinhaExpressao&)>;

class TnFieldExpressionFunctions {
 public:
  // Names are kept in upper case. Registering a name again replaces its
  // function (a library started twice in one process registers the same).
  void RegisterFunction(std::string_view nome, TnFuncaoExpressao funcao);
  // Forgets the name (any case); nothing happens when it is not registered.
  // A call already running keeps its function until it returns.
  void UnregisterFunction(std::string_view nome);
  // The function registered under the name (any case); null when none.
  std::shared_ptr<const TnFuncaoExpressao> PegarFuncao(std::string_view nome) const;
  bool TemFuncao(std::string_view nome) const { return PegarFuncao(nome) != nullptr; }

 private:
  mutable std::shared_mutex trava_;
  std::map<std::string, std::shared_ptr<const TnFuncaoExpressao>> funcoes_;
};

// The process-wide registry.
TnFieldExpressionFunctions& FieldExpressionFunctions();

// Reading the arguments a function receives. A missing or empty argument is
// no value: integers read 0, dates the zero date, booleans false.
bool ParamsTemValor(const TnArgumentosExpressao& args);  // every argument has a value
bool ArgTemValor(const TnArgumentosExpressao& args, std::size_t i);
std::string ArgTexto(const TnArgumentosExpressao& args, std::size_t i);
// Throws EConvertError when the argument has a value that is not a number.
std::int64_t ArgInteiro(const TnArgumentosExpressao& args, std::size_t i);
TnDecimal ArgDecimal(const TnArgumentosExpressao& args, std::size_t i);
// "dd/mm/yyyy"; unparsable text counts as the zero date.
TnData ArgData(const TnArgumentosExpressao& args, std::size_t i);
// "1"/"0", "true"/"false", "S"/"N"; anything else with a value is an error.
bool ArgBooleano(const TnArgumentosExpressao& args, std::size_t i);

}  // namespace fw
