#pragma once
// The totals cards of a detail's screen ("Qtde Passes", "Valor Passes"): the
// class publishes a cloud method that sums its rows of one master row (its
// arguments: the master's key, a JSON object of NAME: value) and answers one
// text per card. The web client shows the cards under the detail's grid,
// following the master's current row; the command line prints them after the
// rows it shows, one line per master row they belong to.
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class TnDM;

struct TnCartaoTotal {
  std::string membro;   // the method's answer member ("QTDEPASSE")
  std::string caption;  // "Qtde Passes"
  std::string inicial;  // shown while there is nothing to sum ("0", "0,00")
};

struct TnTotalizadoresCloud {
  std::string metodo;                 // a cloud method the class publishes
  std::vector<std::string> chaves;    // the master's key fields, sent as the arguments' members
  std::vector<TnCartaoTotal> cartoes;
};

void RegistrarTotalizadoresCloud(std::string_view classe, TnTotalizadoresCloud totais);
void DesregistrarTotalizadoresCloud(std::string_view classe);
// nullptr when the class shows no totals.
const TnTotalizadoresCloud* TotalizadoresCloud(std::string_view classe);

struct TnTextoCartao {
  std::string caption;
  std::string texto;
};
// Calls the class's method with `argumentosJSON` and gives each card its
// text: the member's, the card's initial text when the member is empty or
// missing. A failure of the method is raised as the module's.
std::vector<TnTextoCartao> TextosTotalizadores(TnDM& dm, const TnTotalizadoresCloud& totais,
                                               std::string_view argumentosJSON);
// The cards before any sum: their initial texts.
std::vector<TnTextoCartao> TextosIniciaisTotalizadores(const TnTotalizadoresCloud& totais);

}  // namespace fw
