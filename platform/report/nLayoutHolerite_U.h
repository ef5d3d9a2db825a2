#pragma once
// The layout of the payslip (recibo de pagamento de salário): one worker's
// calculation on a page, or two per A4 sheet as the pay envelope. Its record:
//   CLASSE           the block's class (kClassePagina or kClasseMeiaPagina)
//   TITULO           "Recibo de Pagamento de Salário", or the 13th's receipt
//   EMPRESA, CNPJ, ESTAB   the employer, its inscription and establishment
//   COMPETENCIA, TIPOCALCULO, DATAPGTO
//   CODIGOFUNCCONTR, NOMEFUNC, CARGO, CBO, DATAADM
//   ITENS            dataset: CODIGO, DESCRICAO, REFERENCIA, PROVENTO, DESCONTO
//   INFORMATIVOS     dataset: CODIGO, DESCRICAO, REFERENCIA, VALOR; its table
//                    only when TEMINFORMATIVOS is "1"
//   TOTALPROVENTOS, TOTALDESCONTOS, LIQUIDO
//   SALARIOBASE, BASEINSS, BASEFGTS, FGTSMES, BASEIRRF
//   MENSAGEM         a line under the items, when given
// The shared parts of the receipts that list pay items (the vacation and
// 13th receipts) come from here too.
#include <string>

#include "nModeloRelatorio_U.h"

namespace report {

const TnModeloRelatorio& ModeloHolerite();
// The items table (ITENS, totals and net, then INFORMATIVOS) the receipts share.
const std::string& TrechoItensRecibo();
std::string EstiloHolerite();

}  // namespace report
