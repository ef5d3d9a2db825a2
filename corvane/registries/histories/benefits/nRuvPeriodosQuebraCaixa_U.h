#pragma once
// The chain of the cash-shortfall periods, shared by the company's periods
// (QUEBRACAIXAEMPRESA) and a contract's exceptions (FUNCEXCECAOQUEBRACAIXA):
// within its scope (the company, or the company and the contract) a new
// period only comes after every existing one, periods do not overlap, an end
// comes after its start and before the next period's start, and only the last
// period may stay open. Each screen refuses with its own wording.
#include "platform/framework/datasets/nClientDataSet_U.h"

namespace corvane {

// What differs between the two registries: the table, whether the contract
// is part of the scope, and the messages.
struct TnRegrasQuebraCaixa {
  const char* tabela;
  bool porContrato;
  const char* inicioNaoPosterior;    // a period of the scope starts on or after the new start
  const char* finalComPosteriores;   // second line of the open end with later periods
  const char* finalInclusa;          // the end goes past a later period's start
  const char* finalIgual;            // the end is a later period's start
  const char* inicioEmPeriodo;       // a closed period contains the new start
  const char* inicioEmPeriodoAberto;  // an open period starts on or before the new start
};

inline constexpr const char* kMsgFinalAntesInicioQuebraCaixa = "A data final não pode ser inferior a data inicial.";
inline constexpr const char* kMsgFinalObrigatoriaQuebraCaixa = "A data final deve ser informado.";

inline constexpr TnRegrasQuebraCaixa kRegrasQuebraCaixaEmpresa{
    .tabela = "QUEBRACAIXAEMPRESA",
    .porContrato = false,
    .inicioNaoPosterior = "Existem quebra de caixa com data inicial Maior que a Data Inicial informada.",
    .finalComPosteriores =
        "Existem outros lançamentos de quebra de caixa com data inicial superior da data inicial desta quebra.",
    .finalInclusa = "A data final informada já está inclusa em outro lançamento de quebra de caixa.",
    .finalIgual = "A data final informada é igual em outro lançamento de quebra de caixa.",
    .inicioEmPeriodo = "Já existe um lançamento de quebra de caixa que inclui esta data inicial informada.",
    .inicioEmPeriodoAberto = "Existe um lançamento de quebra de caixa com da data final sem ser informada."};

inline constexpr TnRegrasQuebraCaixa kRegrasExcecaoQuebraCaixa{
    .tabela = "FUNCEXCECAOQUEBRACAIXA",
    .porContrato = true,
    .inicioNaoPosterior = "Existem exceção de quebra da caixa com data inicial Maior que a Data Inicial informada.",
    .finalComPosteriores = "Existem outros lançamentos de exceções de quebra de caixa com data inicial superior da "
                           "data inicial desta exceção.",
    .finalInclusa = "A data final informada já está inclusa em outro lançamento de exceções de quebra de caixa.",
    .finalIgual = "A data final informada é igual em outro lançamento de exceções de quebra de caixa.",
    .inicioEmPeriodo = "Já existe um lançamento de exceção de quebra de caixa que inclui esta data inicial informada.",
    .inicioEmPeriodoAberto =
        "Existe um lançamento de exceção de quebra de caixa com da data final sem ser informada."};

// Raises EnField with the first rule the dataset's current row breaks
// (DATAINICIAL, DATAFINAL and the scope's CODIGOEMPRESA / CODIGOFUNCCONTR).
// The rules about the existing periods' starts run only for a row being
// inserted: an edited row keeps its start. A row without a start is left to
// the required column.
void ChecarPeriodoQuebraCaixa(const fw::TnClientDataSet& ds, const TnRegrasQuebraCaixa& regras);

}  // namespace corvane
