#pragma once
// The service lines of a payment to a third party (TERCEIROPGTOSERVICO, the
// payment's detail on CODIGOEMPRESA;CODIGOTERC;COMPET;SEQ): the services the
// third party rendered, the deductions and the base and withholding lines.
// A new proceeds line must be of a service of the payment's GPS origin; a
// service of a social-security incidence the simplified eSocial layout
// discontinued is noticed; the process and retained value are typed only on
// a rural purchase (origin 10). Answers the payment's totals: the IRRF base
// (9067) and INSS base (9066), the proceeds and deductions by the kind of
// their service (SERVICOTERC.TIPOEVENTO 1 and 3) and the net, each less its
// retained value, as the web client's totals cards and the command line's.
// A line whose value changed recalculates the payment's services (any line,
// not only the grid's first), keeps its alimony distribution in step, writes
// the withheld IRRF's bracket and sets the payment's eSocial marks back
// (nRecalculoTerceiroPgto_U).
#include <functional>
#include <string>

#include "nFuncoesTerceiroPgto_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace corvane {

inline constexpr const char* kClasseTerceiroPgtoServico = "TnRuvDMTerceiroPgtoServico";
inline constexpr const char* kMetodoTotaisTerceiroPgto = "GetValoresTotalizadoresCloudAjax";
inline constexpr const char* kChaveTerceiroPgto = "CODIGOEMPRESA;CODIGOTERC;COMPET;SEQ";
inline constexpr const char* kMsgIncidenciaDescontinuada =
    "O Serviço utiliza incidência tributária Previdência Social 23,24 e/ou 61 que foram descontinuadas, revise pois o "
    "evento S-1200/S-1250 será rejeitado.";

// The five totals of a payment's lines.
struct TnTotaisTerceiroPgto {
  fw::TnDecimal ValorBaseIRRF, ValorBaseINSS, ValorProventos, ValorDescontos, ValorLiquido;
  // {"ValorBaseIRRF":"1.000,00",...}, each "#,##0.00".
  std::string EmJSON() const;
};
TnTotaisTerceiroPgto TotaisTerceiroPgto(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoTerc,
                                        const fw::TnData& compet, int seq);

class TnRuvDMTerceiroPgtoServico : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;Compet_MAIORIGUAL;Compet_MENORIGUAL"; }
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetAfterScroll() override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;
  void nClientDataSetAfterApplyUpdates() override;
  // The payment's alimony distribution among its beneficiaries, opened when
  // a recalculated payment's alimony has more than one (the payment sets it).
  std::function<void()> AoPedirDetalhePensao;
  // The process and the retained value follow the payment's origin: the
  // payment calls it as its row changes.
  void ConfigurarCamposCompraRural();

 private:
  // The payment's GPS origin, 0 without a master row.
  int OrigemDoPagamento() const;
  void ChecarOrigemProvento();
  void AvisarIncidenciaDescontinuada();
  bool recalculou_ = false;
  bool abrirPensao_ = false;
};

// The services paid, with their value, by payment and service; also in the
// order "Compet / Terceiro".
class TnRuvDCTerceiroPgtoServico : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMTerceiroPgtoServico_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTerceiroPgtoServico_U
