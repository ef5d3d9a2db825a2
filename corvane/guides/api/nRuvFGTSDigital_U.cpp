/*
 * Builds the FGTS Digital requests from the current row of the guide list: the guide itself, its
 * portal update and its download. FromDataSet copies the row into the model, and the Escrever
 * methods then fix the names and order of the JSON members. The type in TIPOAPURACAO decides
 * between the monthly and the termination form of the guide.
 */
#include "nRuvFGTSDigital_U.h"

#include <cstdio>

#include "corvane/guides/api/nRuvCamposListaGuia_U.h"
#include "corvane/guides/api/nRuvPortalGuia_U.h"
#include "corvane/guides/api/nRuvTipoIntegracaoGuiaAutomatizada_U.h"
#include "corvane/guides/nRuvDMCfgAutomGuias_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/payroll/rules/nRuvGuiasAutomatizadasRescisao_U.h"

namespace corvane {

using namespace fw;

namespace {

// The TIPOAPURACAO value that selects the termination form; other values take the monthly path.
constexpr int kApuracaoFGTSRescisorio = 43;

TnData CompetenciaFGTSDigital(const std::string& compet) {
  const auto d = TnData::LerMesAno(compet);
  // An unreadable competence stops the request here, before a period could be built from it.
  if (!d) throw EnApiGuiaAutomatizada("Competência inválida na lista de guias: " + compet);
  return *d;
}

// Takes plain numbers instead of a date because the month may be 13, which no date can hold.
std::string AnoMesFGTSDigital(int ano, int mes) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%04d/%02d", ano, mes);
  return texto;
}

// The guide's value: the payroll's, or the termination's updated FGTS.
double ValorGuiaFGTSDigital(const TnClientDataSet& ds) {
  if (InteiroCampoListaGuia(ds, "TIPOAPURACAO") != kApuracaoFGTSRescisorio)
    return NumeroCampoListaGuia(ds, "VALORAPURACAOTAVIREL");
  const TnField& compet = ds.FieldByName("COMPETENCIACOMPLETA");
  // The full competence is preferred; when it is null, the month and year in Compet are used
  // instead.
  const TnData data = compet.EhNulo() ? CompetenciaFGTSDigital(TextoCampoListaGuia(ds, "Compet"))
                                      : compet.Valor().ComoData();
  // The termination value is obtained through the host's current connection, so building the
  // request needs an active host context.
  return payroll::TnRuvGuiasAutomatizadasRescisao::RetornaValorGuiaAtualizado(
             TnContextoHost::Atual().Conexao(), InteiroCampoListaGuia(ds, "CODIGOEMPRESA"),
             InteiroCampoListaGuia(ds, "CODIGOFUNCCONTR"), data)
      .ParaDouble();
}

TDados DadosDaLinhaFGTSDigital(const TnClientDataSet& ds) {
  const bool rescisorio = InteiroCampoListaGuia(ds, "TIPOAPURACAO") == kApuracaoFGTSRescisorio;
  std::shared_ptr<TGuiaParametrizada> guia;
  const double valor = ValorGuiaFGTSDigital(ds);
  if (rescisorio) {
    // The termination guide adds the worker's CPF and a single debt, whose total equals the value
    // of the whole guide.
    auto r = std::make_shared<TGuiaParametrizadaRescisorio>();
    r->cpfTrabalhador = TextoCampoListaGuia(ds, "CPFFUNC");
    TDebitos debito;
    debito.valorTotal = valor;
    const TnField& compet = ds.FieldByName("COMPETENCIACOMPLETA");
    debito.competenciaApuracao =
        compet.EhNulo() ? TextoCampoListaGuia(ds, "Compet") : compet.Valor().ComoData().ParaTextoMesAno();
    r->debitos.push_back(std::move(debito));
    guia = r;
  } else {
    guia = std::make_shared<TGuiaParametrizada>();
  }
  // Exactly one of the two flags is true.
  guia->debitosMensais = !rescisorio;
  guia->debitosRescisorios = rescisorio;
  guia->valorGuia = valor;
  const std::string compet = TextoCampoListaGuia(ds, "Compet");
  // The period always comes from Compet, even when the termination debt above took its competence
  // from COMPETENCIACOMPLETA.
  guia->competenciaApuracaoInicial = CompetenciaInicialFGTSDigital(compet);
  guia->competenciaApuracaoFinal = CompetenciaFinalFGTSDigital(compet);
  TDados dados;
  dados.margemDeErro = NumeroCampoListaGuia(ds, "ARREDONDAMENTO");
  dados.guiaParametrizada = std::move(guia);
  return dados;
}

}  // namespace

std::string CompetenciaInicialFGTSDigital(const std::string& compet) {
  const TnData d = CompetenciaFGTSDigital(compet);
  return AnoMesFGTSDigital(d.Ano(), d.Mes());
}

std::string CompetenciaFinalFGTSDigital(const std::string& compet) {
  const TnData d = CompetenciaFGTSDigital(compet);
  // From 2025 on, December's period runs to month 13: "12/2025" starts at "2025/12" and ends at
  // "2025/13", while "12/2024" ends at "2024/12".
  return AnoMesFGTSDigital(d.Ano(), d.Mes() == 12 && d.Ano() > 2024 ? 13 : d.Mes());
}

namespace fgtsdigital {

void TDocumentos::Escrever(TnEscritorJson& e) const {
  e.Campo("FtipoDocumento", tipoDocumento);
  e.Campo("Ftitulo", titulo);
  e.Campo("FcategoryId", categoryId);
  e.Campo("Fobservacao", observacao);
  e.Campo("FnomeInterno", nomeInterno);
}

void TKiv::Escrever(TnEscritorJson& e) const {
  e.Campo("Ftoken", token);
  e.Campo("Furl", url);
  e.Campo("Fdocumentos", documentos);
}

// Combines the portal's token and address with one document for the row. The document's type and
// observation are not set here and keep their defaults.
TKiv KivDaLinhaFGTSDigital(const TnClientDataSet& ds) {
  const TnDadosPortalGuia portal = DadosPortalGuia(kGuidPesquisaGuiasFGTSDigital);
  TKiv kiv;
  kiv.token = portal.token;
  kiv.url = portal.url;
  TDocumentos doc;
  doc.categoryId = TextoCampoListaGuia(ds, "TIPOENVIOVANTA");
  doc.titulo = portal.titulo;
  doc.nomeInterno = ValorDocumentoPesquisaGuia(portal.codigoPesquisa, kDescricaoNomeInternoFGTSDigital);
  kiv.documentos.push_back(std::move(doc));
  return kiv;
}

}  // namespace fgtsdigital

void TLoginEcac::Escrever(TnEscritorJson& e) const {
  e.Campo("FInscricaoFederalCertificado", inscricaoFederalCertificado);
  e.Campo("FOutorga", outorga);
}

// Both the guide request and the statement request take their login from these two columns.
TLoginEcac LoginEcacDaLinha(const TnClientDataSet& ds) {
  TLoginEcac l;
  l.inscricaoFederalCertificado = TextoCampoListaGuia(ds, "INSCRICAOFEDERALCERTIFICADO");
  l.outorga = TextoCampoListaGuia(ds, "PROCURADORPESSOAJURIDICA");
  return l;
}

void TGuiaParametrizada::Escrever(TnEscritorJson& e) const {
  e.Campo("FDebitosMensais", debitosMensais);
  e.Campo("FDebitosRescisorios", debitosRescisorios);
  e.Campo("FDebitosAVencer", debitosAVencer);
  e.Campo("FDebitosVencidos", debitosVencidos);
  e.Campo("FNaoParcelada", naoParcelada);
  e.Campo("FValorGuia", valorGuia);
  e.Campo("FDebitosSemGuia", debitosSemGuia);
  e.Campo("FCompetenciaApuracaoInicial", competenciaApuracaoInicial);
  e.Campo("FCompetenciaApuracaoFinal", competenciaApuracaoFinal);
}

void TDebitos::Escrever(TnEscritorJson& e) const {
  e.Campo("FTipoRemuneracao", tipoRemuneracao);
  e.Campo("FValorTotal", valorTotal);
  e.Campo("FCompetenciaApuracao", competenciaApuracao);
}

void TGuiaParametrizadaRescisorio::Escrever(TnEscritorJson& e) const {
  // The common members come first, so the termination form is the monthly one with two more at its
  // end.
  TGuiaParametrizada::Escrever(e);
  e.Campo("FCpfTrabalhador", cpfTrabalhador);
  e.Campo("FDebitos", debitos);
}

void TDados::Escrever(TnEscritorJson& e) const {
  e.Campo("FTipoGuia", tipoGuia);
  e.Campo("FMargemDeErro", margemDeErro);
  // The guide is passed on by reference, so a termination guide is not cut down to its base.
  // Without a guide the member is still written, as null.
  if (guiaParametrizada)
    e.Campo("FGuiaParametrizada", *guiaParametrizada);
  else
    e.Campo("FGuiaParametrizada", std::optional<TGuiaParametrizada>());
}

void TFGTSDigital::Escrever(TnEscritorJson& e) const {
  e.Campo("FRequisicaoId", requisicaoId);
  e.Campo("FSistema", sistema);
  e.Campo("FLoginEcac", loginEcac);
  e.Campo("FDados", dados);
  e.Campo("FKiv", kiv);
}

// For a new guide the request id is 0 and login and data are filled. For a portal update the row's
// CODIGOAPI identifies the existing request, and login and data are emptied. Both branches assign
// all three, so a reused object keeps nothing from the other mode. The portal data goes along in
// both cases.
IGuiaAutomatizada& TFGTSDigital::FromDataSet(TnClientDataSet& ds, bool AAtualizarKiv) {
  if (AAtualizarKiv) {
    requisicaoId = InteiroCampoListaGuia(ds, "CODIGOAPI");
    loginEcac.reset();
    dados.clear();
  } else {
    requisicaoId = 0;
    loginEcac = LoginEcacDaLinha(ds);
    dados = TextoDadosFGTSDigital(DadosDaLinhaFGTSDigital(ds));
  }
  kiv = fgtsdigital::KivDaLinhaFGTSDigital(ds);
  return *this;
}

void TFGTSDigitalDownload::Escrever(TnEscritorJson& e) const {
  e.Campo("FSistema", sistema);
  e.Campo("FTipoDocumentoKivEnum", tipoDocumentoKivEnum);
  e.Campo("FRequisicaoId", requisicaoId);
  e.Campo("FFilaId", filaId);
  e.Campo("FReferencia", referencia);
}

// Takes just the two ids that the service gave the row; the remaining members keep their defaults
// and the flag is ignored.
IGuiaAutomatizada& TFGTSDigitalDownload::FromDataSet(TnClientDataSet& ds, bool) {
  requisicaoId = InteiroCampoListaGuia(ds, "CODIGOAPI");
  filaId = InteiroCampoListaGuia(ds, "CODIGOAPICONSULTA");
  return *this;
}

}  // namespace corvane
