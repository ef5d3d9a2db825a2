#include "nRuvDMRendRecebAcumDet_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosRendRecebAcumDet{
    .categoria = menu::kDirfDetalhes,
    .caption = "Rend. Recebido Acumul. Detalhes",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMRendRecebAcum",
    .tabela = "RENDRECEBACUMDET",
    .sql = "SELECT D.* FROM RENDRECEBACUMDET D ORDER BY D.CODIGOEMPRESA, D.CODIGOFUNCCONTR, D.ANOBASE, D.SEQ, D.MES"};
constexpr TnFatosClasse kFatosConsultaRendRecebAcumDet =
    ConsultaDe(kFatosRendRecebAcumDet, {.categoria = menu::kConsultaFuncionarios,
                                        .caption = "Rend. Recebido Acumul. Detalhes",
                                        .direito = TnDireitoClasse::NaoControlado});

TnDecimal Valor(const TnClientDataSet& ds, const char* campo) {
  const TnField& f = ds.FieldByName(campo);
  return f.EhNulo() ? TnDecimal(0) : f.ComoDecimal();
}
}  // namespace

void TnRuvDMRendRecebAcumDet::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  AjustarColunaIsenta();
}

void TnRuvDMRendRecebAcumDet::nClientDataSetAfterRefresh() {
  TnDMClientDataSet::nClientDataSetAfterRefresh();
  AjustarColunaIsenta();
}

void TnRuvDMRendRecebAcumDet::AjustarColunaIsenta() {
  const TnDMClientDataSet* entrada = DmMaster();
  if (!entrada) return;
  const TnClientDataSet& ds = entrada->nClientDataSet();
  if (ds.IsEmpty() && !ds.EmEdicao()) return;
  const TnField& molestia = ds.FieldByName("TEMMOLESTIA");
  EdVisibleField("RENDISENTOMOLESTIA", !molestia.EhNulo() && molestia.ComoString() == "1");
}

void TnRuvDMRendRecebAcumDet::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  const TnDecimal deducoes = Valor(ds, "PREVIDENCIAOFICIAL") + Valor(ds, "PENSAOALIMENTICIA") +
                             Valor(ds, "DESPESAACAOJUD") + Valor(ds, "IMPOSTORETIDO");
  const TnDecimal rendimento = Valor(ds, "RENDTRIBUTAVEL");
  if (deducoes == rendimento) throw std::runtime_error(kMsgDeducoesIguaisRendimento);
  if (deducoes > rendimento) throw std::runtime_error(kMsgDeducoesMaioresRendimento);
  if (rendimento + Valor(ds, "RENDISENTOMOLESTIA") > TnDecimal(0) && Valor(ds, "QTDEMESES") <= TnDecimal(0))
    throw std::runtime_error(kMsgRRASemQuantidadeMeses);
}

}  // namespace corvane

namespace nRuvDMRendRecebAcumDet_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMRendRecebAcumDet>(corvane::kFatosRendRecebAcumDet),
    fw::Classe<corvane::TnRuvDCRendRecebAcumDet>(corvane::kFatosConsultaRendRecebAcumDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMRendRecebAcumDet_U
