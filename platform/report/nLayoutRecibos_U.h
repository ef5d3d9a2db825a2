#pragma once
// The layouts of the receipts a payroll hands out beside the payslip, each
// with the items table of the payslip (nLayoutHolerite_U.h: ITENS, totals and
// net) and the employer's header (EMPRESA, CNPJ):
// - the vacation notice and receipt (CLT arts. 135 and 145): NOMEFUNC,
//   CODIGOFUNCCONTR, CARGO, DATAADM, AQUISITIVOINICIO, AQUISITIVOFIM,
//   GOZOINICIO, GOZOFIM, DIASFERIAS, DIASABONO, RETORNO, DATAAVISO, DATAPGTO;
// - the termination's term, in the layout of the Termo de Rescisão do
//   Contrato de Trabalho with its numbered fields: 01 CNPJ, 02 EMPRESA,
//   10 PIS, 11 NOMEFUNC, 18 CPF, 19 DATANASC, 20 MAE, 21 TIPOCONTRATO,
//   22 CAUSA, 23 REMMESANT, 24 DATAADM, 25 DATAAVPREVIO, 26 DATARESC,
//   27 CODIGOAFAST, 28 PENSAO, 29 CATEGORIA; then the earnings and deductions
//   of the termination (ITENS) with TOTALPROVENTOS, TOTALDESCONTOS, LIQUIDO,
//   and DATAPGTO.
// The summary of a payroll (resumo da folha), per company and per
// establishment: ESCOPO, EMPRESA, CNPJ, COMPETENCIA, TIPOCALCULO, QTDE,
// ITENS (CODIGO, DESCRICAO, QTDE, PROVENTO, DESCONTO, INFORMATIVO), the
// totals, and the employer's charges BASEINSSEMP, INSSEMPRESA, RAT, FAP,
// TERCEIROS, FGTS.
#include "nModeloRelatorio_U.h"

namespace report {

const TnModeloRelatorio& ModeloReciboFerias();
const TnModeloRelatorio& ModeloTermoRescisao();
const TnModeloRelatorio& ModeloResumoFolha();

}  // namespace report
