#pragma once
// A calculation run as the command line shows it (`tavirel calc`): per
// contract its calculated items (code, description, reference, value), its
// totals and warnings, as text for a person or as JSON for scripts:
//   [{"contract": 1, "items": [{"code": 1, "description": "Salário Mensal",
//     "reference": 30.0, "value": 3000.0}, ...], "warnings": ["..."]}, ...]
// The totalisers 5020 to 5023 are among the JSON items; the text shows them
// as its totals line.
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
class TnParametros;
}  // namespace fw

namespace payroll {

class TCalculoFolha;
struct TnResultadoContrato;

// Workers' names of a company's contracts, for the text's headings.
std::map<int, std::string> NomesContratos(fw::TnDMConexao& conexao, int empresa);

// `memoria`: also the calculation memory lines of each contract.
std::string TextoCalculo(TCalculoFolha& calculo, const std::map<int, std::string>& nomes, bool memoria = false);
std::string JsonCalculo(TCalculoFolha& calculo);

// One contract's result with its warnings, as the two above show each
// contract: a receipt's and a termination's whole answer.
std::string TextoResultado(const TnResultadoContrato& r, const std::map<int, std::string>& nomes,
                           const std::vector<std::string>& avisos, bool memoria = false);
std::string JsonResultado(const TnResultadoContrato& r, const std::vector<std::string>& avisos);

// A module's written items (a termination's, an intermittent receipt's) as
// the command line shows one receipt: `sql` selects CODIGOEVENTO,
// REFEREVENTO, VALOREVENTO and DESCREVENTO of the contract's items, which
// are printed to `saida` as the contract's text or JSON object.
void MostrarItensGravados(fw::TnDMConexao& conexao, int empresa, int contrato, const char* sql,
                          const fw::TnParametros& parametros, bool json, std::ostream& saida);

// The run's warnings that concern no contract (a company not calculated...).
std::vector<std::string> AvisosGerais(TCalculoFolha& calculo);

// What `tavirel calc` asks for.
struct TnPedidoCalculo {
  int empresa = 0;
  int periodo = 0;
  // A vacation receipt instead of a period: "CONTRACT:DD/MM/AAAA[:SEQ]", the
  // contract, its vacation start and sequence (1 unless given). Its JSON is
  // the one receipt's object {"contract", "items", "warnings"}.
  std::string recibo{};
  std::string contratos;  // interval text "1,3-5"; empty: all of the period
  bool simulado = false;  // compute and show, write nothing
  bool memoria = false;   // record (and show in the text) the calculation memory
  bool json = false;
};

// The contract, vacation start and sequence of a receipt text; EnCalculoFolha
// "Recibo inválido: ..." when it is not CONTRACT:DD/MM/AAAA[:SEQ].
struct TnReciboPedido {
  int contrato = 0;
  fw::TnData inicioFerias;
  int seq = 1;
};
TnReciboPedido LerReciboPedido(const std::string& texto);

// The contract and sequence (COMPLEMENTAR, 1 unless given) of a termination
// text; EnCalculoFolha "Rescisão inválida: ..." when it is not CONTRACT[:SEQ].
struct TnRescisaoPedido {
  int contrato = 0;
  int seq = 1;
};
TnRescisaoPedido LerRescisaoPedido(const std::string& texto);

// The contract, convocation and competence (zero unless given: the
// convocation's one receipt) of an intermittent receipt's text; EnCalculoFolha
// "Recibo intermitente inválido: ..." when it is not
// CONTRACT:CONVOCATION[:MM/AAAA]. Calculation type and sequence are always 1.
struct TnIntermitentePedido {
  int contrato = 0;
  int convocacao = 0;
  fw::TnData compet;
};
TnIntermitentePedido LerIntermitentePedido(const std::string& texto);

// Fills `calculo` from the request, orders the pay items (not in a
// simulation, which writes nothing: the run orders them the same way by
// itself) and runs it: what the command line and the calculation process
// share. A run refused whole raises EnCalculoFolha.
void CalcularPedido(fw::TnDMConexao& conexao, const TnPedidoCalculo& pedido, TCalculoFolha& calculo);

// CalcularPedido, printed to `saida`; with JSON the warnings that concern no
// contract go to `erros`. 0 when every contract was calculated, 1 when any
// failed (the warnings say why). A run refused whole raises EnCalculoFolha
// (the command line prints its message on standard error and exits 1).
int ExecutarPedidoCalculo(fw::TnDMConexao& conexao, const TnPedidoCalculo& pedido, std::ostream& saida,
                          std::ostream& erros);

}  // namespace payroll
