#pragma once
// Reading what a vacation receipt's calculation needs: the receipts a
// request names (RECIBOFERIAS), the contract's data in force at the vacation
// start (salary, schedule, dependants, fixed entries: TnCargaPeriodo on the
// start's day), the additional fixed entries, the averages of the variable
// pay of the monthly calculations of the acquisition period, the advances to
// deduct and the legal tables. All with bound parameters.
#include <memory>
#include <string>
#include <vector>

#include "nReciboFerias_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

class TnCacheTabelasLegais;

// IRRFFOLHA.ORIGEMIRRF of a vacation advance ("Adiantamento de Férias").
inline constexpr int kOrigemIRRFAdiantamentoFerias = 12;

// The key of a receipt.
struct TnChaveRecibo {
  int empresa = 0, contrato = 0;
  fw::TnData inicioPeriodo, inicioFerias;
  int seq = 1;
  // "Recibo de férias do contrato 1 de 01/07/2025": the prefix of its messages.
  std::string Nome() const;
};

// The receipts of a request: of `contratos` (an interval text; empty: all)
// whose vacation starts on `inicioFerias` with sequence `seq`; for a
// termination's overdue vacation (kind '>'), the contracts' termination
// receipts (TIPORECIBO 3) of the termination's month, which `inicioFerias`
// starts.
std::vector<TnChaveRecibo> RecibosDoPedido(fw::TnDMConexao& conexao, int empresa, const std::string& contratos,
                                           char tipo, fw::TnData inicioFerias, int seq);

// The monthly remuneration a vacation takes from the contract as it stands
// (`dados`, read by TnCargaPeriodo on the day that counts): the salary as a
// month's figure, the additional fixed entries (SALADIC; those given by a
// reference alone priced as the monthly payroll prices them) and the hourly
// wage. EnCalculoContrato, prefixed with the key's name, without a salary.
struct TnRemuneracaoFerias {
  fw::TnDecimal salario, adicional, salarioHora;
};
TnRemuneracaoFerias RemuneracaoFerias(fw::TnDMConexao& conexao, const TnDadosContrato& dados, const TnChaveRecibo& chave);

// A receipt read and ready for CalcularReciboFerias. The INSS tables the
// entry's tabelaINSS hands out live in the run's cache.
struct TnReciboLido {
  TnChaveRecibo chave;
  TnEntradaRecibo entrada;
  fw::TnData fimPeriodo;
  bool descontaAdiantamentos = false;
  int codigoEstab = 0;
  std::string cpf;                               // the worker's
  std::vector<std::string> cpfsDependentesIRRF;  // counted for the tax at the vacation start
  std::vector<fw::TnData> adiantamentos;  // DATAADTO of the advances deducted
  // The tables applied to a year later than their newest rows, as the
  // monthly payroll warns of them: the INSS of each enjoyed month, the IRRF
  // at the payment date.
  std::vector<std::string> avisos;
};

// EnCalculoContrato naming the receipt and the table or field it lacks.
TnReciboLido CarregarRecibo(fw::TnDMConexao& conexao, TnCacheTabelasLegais& tabelas, const TnChaveRecibo& chave,
                            char tipo);

}  // namespace payroll
