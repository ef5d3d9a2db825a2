#pragma once
// The intermittent receipt's run (calculation type 40): the receipts of a
// convocation in a competence (RECIBOINTERMITENTE) read with their worked
// days (DIATRABINTERMITENTEDET, minutes), their typed movement
// (INTERMITENTEMOVIM) and the worker's variable entries of the convocation
// and competence (EVENTOINTERMITENTEVAR), both taken as the receipt's
// variable entries; each contract calculated by the engine's contract
// calculation in the intermittent regime over the convocation's days inside
// the competence (nCalculoContrato_U prices the hours, the weekly rest, the
// proportional vacation with its third and the proportional 13th salary,
// and the taxes on what the items' incidences give), and written to
// INTERMITENTEEVENTO (ORIGEMDADO 1, the totalisers included) in place of
// the receipt's earlier calculated rows, under a savepoint, a typed row
// keeping its pay item; an item whose entries carry class types is split
// over them in CALCULOPROF (CODIGOPERCALCULO 0, the receipt's keys). Bound
// parameters throughout.
#include <string>
#include <vector>

#include "nCalculoContrato_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

class TnCacheTabelasLegais;

struct TnChaveReciboIntermitente {
  int empresa = 0, contrato = 0, convocacao = 0;
  fw::TnData compet;
  int tipoCalc = 1, seq = 1;
  // "Recibo intermitente do contrato 70, convocação 1, 03/2025": the prefix of its messages.
  std::string Nome() const;
};

// The receipts of `contratos` (an interval text; empty: all) of the
// convocation (0: any) in the competence, of calculation type and sequence.
std::vector<TnChaveReciboIntermitente> RecibosIntermitentesDoPedido(fw::TnDMConexao& conexao, int empresa,
                                                                    const std::string& contratos, int convocacao,
                                                                    fw::TnData compet, int tipoCalc, int seq);

// A receipt read: the contract's data over the convocation's days inside
// the competence, its entries and worked minutes. `dataPgto` zero: the
// receipt's own, else the competence's last day. EnCalculoContrato naming
// the receipt when it, its convocation or the contract is missing.
TnDadosContrato CarregarReciboIntermitente(fw::TnDMConexao& conexao, const TnChaveReciboIntermitente& chave,
                                           fw::TnData dataPgto);

// The receipt calculated from what CarregarReciboIntermitente read.
TnResultadoContrato CalcularReciboIntermitente(const TnDadosContrato& dados, const TnCatalogoCalculo& catalogo,
                                               TnCacheTabelasLegais& tabelas, bool memoria,
                                               std::vector<std::string>& avisosDasTabelas);

// Replaces the receipt's calculated items, inside the caller's transaction.
void GravarReciboIntermitente(fw::TnDMConexao& conexao, const TnChaveReciboIntermitente& chave,
                              const TnResultadoContrato& resultado, int codigoUsuario);

// The calculated intermittent receipts of an intermittent worker's
// competence, which its monthly payroll takes in.
std::vector<TnReciboIntermitenteNoMes> RecibosIntermitentesNoMes(fw::TnDMConexao& conexao, int empresa,
                                                                 fw::TnData compet, int contrato);

}  // namespace payroll
