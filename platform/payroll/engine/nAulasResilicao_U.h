#pragma once
// The class hours a teacher's partial termination gives up (RESILICAO, its
// items per class type in RESILICAOITEM): each item names the class type's
// row of the contract it closed (FUNCCONTRATOPROF, by its start) and the
// day and night minutes a week that remain of it. The hours given up are the
// row's weekly minutes less those that remain.
//
// What the receipt pays and what the month pays meet here: the receipt pays
// the monthly class pay of the hours given up (MensalCedidoPorTipoAula), and
// a month that holds the date pays, for the days of the closed row, only the
// minutes that remained (AplicarResilicoesNasAulas), so that each class hour
// is paid once.
#include <cstdint>
#include <map>
#include <vector>

#include "nAulasProfessor_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// One item of a partial termination with the row it closed.
struct TnAulaResilicao {
  int contrato = 0;
  int seq = 0;
  int tipoAula = 0;
  fw::TnData inicioLinha;  // start of the closed row
  fw::TnData data;         // the partial termination's date (the row's end)
  std::int64_t minutosRemanescentes = 0;  // day plus night minutes a week
};

// The items of the company's partial terminations of contracts [ci, cf] whose
// date lies in [inicio, fim]; `seq` > 0 keeps only that sequence.
std::vector<TnAulaResilicao> LerAulasResilicao(fw::TnDMConexao& conexao, int empresa, int ci, int cf, fw::TnData inicio,
                                               fw::TnData fim, int seq = 0);

// The whole month's class pay of the hours given up per class type, at the
// class value in force on the date (PagamentoMensalPorTipoAula): a class type
// none of whose minutes was given up is left out.
std::map<int, fw::TnDecimal> MensalCedidoPorTipoAula(fw::TnDMConexao& conexao, int empresa, int contrato, int seq,
                                                     fw::TnData data);

// The rows of `aulas` closed by one of `itens` carry the minutes that
// remained in place of their own.
void AplicarResilicoesNasAulas(std::map<int, TnAulasContrato>& aulas, const std::vector<TnAulaResilicao>& itens);

}  // namespace payroll
