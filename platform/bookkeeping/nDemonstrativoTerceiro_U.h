#pragma once
// The demonstratives of a worker without employment bond the company pays
// as a third party, as the remuneration (S-1200) and payment (S-1210)
// events of the third party's CPF declare them. Reads the third parties of
// the CPF (TERCEIRO.CPFTERC, with or without punctuation), their payments
// (TERCEIROPGTO) whose GPS origin reports remuneration (1, 3, 5, 7, 9, 12
// and 13; the rural purchases go to the production events), the payments'
// service lines (TERCEIROPGTOSERVICO) with the kind of their service
// (SERVICOTERC.TIPOEVENTO: 1 proceeds, 3 deductions; the informative bases
// are no rubric), the establishment (ESTAB) and the workplace in force of
// the payment's unit. Answers one dmDev per payment of the competence and
// one infoPgto per payment paid in the month (DATAPGTO), its net the
// proceeds less the deductions; EnGeracaoXML naming table.column for what
// the layout cannot take.
#include <string>
#include <string_view>
#include <vector>

#include "nControleXMLeSocial_U.h"
#include "nDemonstrativoESocial_U.h"
#include "nDocumentoXMLEvento_U.h"
#include "nEscritorPagamentos_U.h"
#include "platform/framework/values/nData_U.h"

namespace bookkeeping {

// The eSocial category of a third party's TERCEIRO.CATEGORIA: a code of
// three digits as it is (7XX), else 701, the self-employed contributor.
int CategoriaTerceiro(std::string_view categoria);

// The third parties' payments of the competence's month (COMPET), one
// demonstrative each ("TP" + AAAAMM + "-" + SEQ, the third party's code
// before it when the CPF is of more than one third party), ordered by third
// party and sequence. A payment with no rubric to declare is left out.
std::vector<TnDemonstrativo> LerDemonstrativosTerceiro(const TnPedidoEvento& pedido, std::string_view cpf,
                                                       const fw::TnData& compet);

// The same payments paid in the month (DATAPGTO), tpPgto 1, perRef their
// competence, by date.
std::vector<TnPagamentoDemonstrativo> LerPagamentosTerceiro(const TnPedidoEvento& pedido, const std::string& cpf,
                                                            const fw::TnData& mesPagamento);

// infoComplem under ideTrabalhador: the third party's name and birth date
// (the first third party of the CPF); EnGeracaoXML naming TERCEIRO.NOMETERC
// or TERCEIRO.DATANASC when missing.
void EscreverInfoComplemTerceiro(TnDocumentoXMLEvento::TnNo trabalhador, const TnPedidoEvento& pedido,
                                 std::string_view cpf);

}  // namespace bookkeeping
