#pragma once
// What the third-party payment screens ask of a payment's service lines
// (TERCEIROPGTOSERVICO), its third party (TERCEIRO, TERCEIRODEPENDENTE) and
// the third party's alimony beneficiaries (PENSAOJUDTERC): a line's value,
// the gross value, the number of beneficiaries in force, whether variable
// services are used, the IRRF withheld on the payment's figures, and the
// incidences of a list of services.
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// The reserved service codes of a payment's lines.
inline constexpr int kServicoBaseDe = 9000;      // 9000 to 9013 base lines
inline constexpr int kServicoBaseAte = 9013;
inline constexpr int kServicoBrutoAte = 9010;    // 9000 to 9010 carry the gross value
inline constexpr int kServicoIRRF = 9051;
inline constexpr int kServicoDescontoIRRF = 9052;
inline constexpr int kServicoPensao = 9053;
inline constexpr int kServicoCPRural = 9054;
inline constexpr int kServicoRATRural = 9055;
inline constexpr int kServicoSENARRural = 9056;
inline constexpr int kServicoINSS = 9057;
inline constexpr int kServicoOutroDesconto = 9063;
inline constexpr int kServicoBaseINSS = 9066;
inline constexpr int kServicoBaseIRRF = 9067;
inline constexpr int kServicoDeducaoINSS = 9069;

// One payment's key.
struct TnChaveTerceiroPgto {
  int codigoEmpresa = 0;
  int codigoTerc = 0;
  fw::TnData compet;
  int seq = 0;
};

// The line's VALOR, 0 when the payment has no such line.
fw::TnDecimal PegarValorTerceiroPgtoServico(fw::TnDMConexao& conexao, const TnChaveTerceiroPgto& pgto, int servico);
// The gross value: the base lines 9000 to 9010.
fw::TnDecimal PegarValorBrutoTerceiroPgto(fw::TnDMConexao& conexao, const TnChaveTerceiroPgto& pgto);
// The third party's alimony beneficiaries in force in the competence
// (DATAINICIAL up to the competence, DATAFINAL empty or not before its
// last day).
int PegarNumeroBeneficiadosPensaoJudicialTerc(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoTerc,
                                              fw::TnData compet);
// TERCEIRO.UTILIZASERVICOVARIAVEL is 1.
bool TerceiroUsaServicoVariavel(fw::TnDMConexao& conexao, int codigoTerc);
// The third party's IR dependants (TERCEIRODEPENDENTE) whose DATAINICIOIR
// to DATAFIMIR range holds the competence.
int DependentesIRTerceiro(fw::TnDMConexao& conexao, int codigoTerc, fw::TnData compet);

// The IRRF of a self-employed payment: the monthly table of the payment date
// over the IRRF base less the alimony and the INSS, the dependants' and the
// simplified discount the more favourable. The bracket is the table's
// (1 the exempt one), 0 without a base.
struct TnEntradaIRRetidoTerc {
  fw::TnData dataPgto;
  fw::TnDecimal rendimentos;  // the proceeds taxed
  fw::TnDecimal pensao;       // 9053
  fw::TnDecimal deducaoINSS;  // 9069
  int dependentes = 0;
};
struct TnIRRetidoTerc {
  fw::TnDecimal base;     // 9067
  fw::TnDecimal imposto;  // 9051
  int faixa = 0;
};
TnIRRetidoTerc PegarValorIRRetidoTerc(fw::TnDMConexao& conexao, const TnEntradaIRRetidoTerc& entrada);
// The IRRF of an IRRF base already reached (a payment's 9067 line): the
// bracket's rate less its deduction, nothing up to the table's minimum.
TnIRRetidoTerc PegarIRRFDaBaseTerc(fw::TnDMConexao& conexao, fw::TnData dataPgto, const fw::TnDecimal& base);

// "CAMPO IN (:PLISTA0, :PLISTA1, ...)" with each value bound in `parametros`;
// "1 = 0" for an empty list.
std::string MontarFiltroPorLista(std::string_view campo, const std::vector<int>& valores, fw::TnParametros& parametros);
// The statement of the code, description and social-security incidence of
// the services listed, in code order.
std::string PegarSQLIncidenciaESocialServicos(const std::vector<int>& servicos, fw::TnParametros& parametros);

}  // namespace payroll
