#pragma once
// The methods the web client may call on a class by name ("CloudAjax"
// calls): only those a class registers (an allow-list per class, names
// compared without case). A module's unit registers its methods at start-up
// and removes them at shut-down. Arguments and result travel as JSON text, so
// that a module parses them with whatever it likes in its own source.
//
// Each method says what it does to the data: one that only reads needs the
// right to read its class's action, one that writes the right to write in it
// (the host checks it before the call and rolls back what a failed call did).
// A method registered without saying is taken as writing.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

class TnDM;

// Gets the module instance (the open one named in the call, or one created
// for the call) and the call's arguments as a JSON object's text; answers a
// JSON text. A failure is raised as any module failure is.
using TnMetodoCloud = std::function<std::string(TnDM& instancia, std::string_view argumentosJSON)>;

enum class TnEfeitoMetodo { Le, Grava };

void RegistrarMetodoCloud(std::string_view classe, std::string_view nome, TnEfeitoMetodo efeito, TnMetodoCloud metodo);
void RegistrarMetodoCloud(std::string_view classe, std::string_view nome, TnMetodoCloud metodo);  // writes
void DesregistrarMetodoCloud(std::string_view classe, std::string_view nome);
bool MetodoCloudRegistrado(std::string_view classe, std::string_view nome);
// The method, when the class publishes it.
std::optional<TnMetodoCloud> MetodoCloud(std::string_view classe, std::string_view nome);
// What the published method does; nullopt when the class does not publish it.
std::optional<TnEfeitoMetodo> EfeitoMetodoCloud(std::string_view classe, std::string_view nome);
// Every method published now, by class and name.
struct TnMetodoPublicadoCloud {
  std::string classe;
  std::string nome;
  TnEfeitoMetodo efeito;
};
std::vector<TnMetodoPublicadoCloud> MetodosCloudPublicados();

// A call's arguments read by member name (names compared without case).
// std::invalid_argument when the text is not a JSON object (empty: none).
class TnArgumentosCloud {
 public:
  explicit TnArgumentosCloud(std::string_view argumentosJSON);
  bool Tem(std::string_view membro) const;
  // A code given as a number or as its text; absent or null: 0.
  // EConvertError when it is neither.
  int Inteiro(std::string_view membro) const;
  // The same for a code beyond 32 bits (a transaction's).
  std::int64_t Inteiro64(std::string_view membro) const;
  // The member's text, blanks trimmed; absent or null: "".
  std::string Texto(std::string_view membro) const;
  // "dd/mm/yyyy", "yyyy-mm-dd" or a competence "mm/yyyy"; absent, null or
  // empty: the zero date. std::invalid_argument for another text.
  TnData Data(std::string_view membro) const;
  // The same, of the first of the names the call gives (a method's own
  // argument, "ACodigoEmpresa", or the key field a card sends, "CODIGOEMPRESA").
  int Inteiro(std::initializer_list<std::string_view> nomes) const;
  TnData Data(std::initializer_list<std::string_view> nomes) const;
  std::int64_t Inteiro64(std::initializer_list<std::string_view> nomes) const;
  std::string Texto(std::initializer_list<std::string_view> nomes) const;

 private:
  std::string_view Primeiro(std::initializer_list<std::string_view> nomes) const;

  // Each member as text (a string's own text, else its JSON); null: absent.
  std::map<std::string, std::string, TnMenorSemCaixa> membros_;
};

}  // namespace fw
