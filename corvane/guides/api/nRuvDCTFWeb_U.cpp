#include "nRuvDCTFWeb_U.h"

#include "corvane/guides/api/nRuvCamposListaGuia_U.h"
#include "corvane/guides/api/nRuvPortalGuia_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nPersonalizacao_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nControleOpcaoKiv_U.h"
#include "platform/payroll/rules/nUtilVanta_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr int kTipoInscricaoCNO = 3;

// The first portal generation's data of the first row.
TKiv KivDaLinhaDCTFWeb(const TnClientDataSet& ds) {
  const TnDadosPortalGuia portal = DadosPortalGuia(kGuidPesquisaGuiasAutomatizadas);
  TKiv kiv;
  kiv.categoryId = TextoCampoListaGuia(ds, "TIPOENVIOVANTA");
  kiv.token = portal.token;
  kiv.url = portal.url;
  kiv.titulo = portal.titulo;
  kiv.nomeInterno = InteiroCampoListaGuia(ds, "TIPOAPURACAO") == 40 ? kNomeInternoDCTFWebMensal : kNomeInternoDCTFWeb13;
  return kiv;
}

// The second portal generation's data of the first row: one document sent
// as the portal's user to the installation's company there.
TKiv2 Kiv2DaLinhaDCTFWeb(const TnClientDataSet& ds, const std::string& titulo) {
  TKiv2 kiv2;
  kiv2.url = payroll::ControleOpcaoKiv::GetUrlKiv();
  TdocumentosKiv2 doc;
  doc.tipoDocumento = TextoCampoListaGuia(ds, "TIPOENVIOVANTA");
  doc.usuarioId = payroll::ControleOpcaoKiv::GetTokenKiv();
  doc.empresaId =
      std::to_string(payroll::ValidarCadastrarEmpresaKiv(TnDMPersonalizacao::GetPersoIncrFed(), TnDataHora::Agora()));
  doc.subPastaId = doc.tipoDocumento;
  doc.assunto = titulo;
  kiv2.listaDocumentosKiv2.push_back(std::move(doc));
  return kiv2;
}

}  // namespace

int CategoriaDCTFWeb(int tipoApuracao, int tipoInscricao) {
  if (tipoInscricao == kTipoInscricaoCNO && tipoApuracao == 40) return 50;
  if (tipoInscricao == kTipoInscricaoCNO && tipoApuracao == 41) return 51;
  return tipoApuracao;
}

int ApuracaoDaCategoriaDCTFWeb(int categoria) {
  if (categoria == 50) return 40;
  if (categoria == 51) return 41;
  return categoria;
}

void TKiv::Escrever(TnEscritorJson& e) const {
  e.Campo("FTitulo", titulo);
  e.Campo("FCategoryId", categoryId);
  e.Campo("FToken", token);
  e.Campo("FUrl", url);
  e.Campo("FObservacao", observacao);
  e.Campo("FNomeInterno", nomeInterno);
}

void TdocumentosKiv2::Escrever(TnEscritorJson& e) const {
  e.Campo("FTipoDocumento", tipoDocumento);
  e.Campo("FUsuarioId", usuarioId);
  e.Campo("FEmpresaId", empresaId);
  e.Campo("FSubPastaId", subPastaId);
  e.Campo("FAssunto", assunto);
  e.Campo("FObservacao", observacao);
}

void TKiv2::Escrever(TnEscritorJson& e) const {
  e.Campo("FUrl", url);
  e.Campo("FListaDocumentosKiv2", listaDocumentosKiv2);
}

void TFilaTransmissao::Escrever(TnEscritorJson& e) const {
  e.Campo("FInscricaoFederalCertificado", inscricaoFederalCertificado);
  e.Campo("FProcuradorPessoaJuridica", procuradorPessoaJuridica);
  e.Campo("FCompetencia", competencia);
  e.Campo("FValorDebitoGestaoContabil", valorDebitoGestaoContabil);
  e.Campo("FIgnorarMargemDeErro", ignorarMargemDeErro);
  e.Campo("FMargemErroSaldoPagar", margemErroSaldoPagar);
  e.Campo("FJaExisteTransmissao", jaExisteTransmissao);
  e.Campo("FCategoria", categoria);
}

void TDCTFWeb::Escrever(TnEscritorJson& e) const {
  e.Campo("FTavirelId", tavirelId);
  e.Campo("FInscricaoFederal", inscricaoFederal);
  e.Campo("FKiv", kiv);
  e.Campo("FKiv2", kiv2);
  e.Campo("FFilaTransmissao", filaTransmissao);
}

IGuiaAutomatizada& TDCTFWeb::FromDataSet(TnClientDataSet& ds, bool) {
  tavirelId = InteiroDeTextoOuZero(TnDMPersonalizacao::GetPersoCodigo());
  inscricaoFederal = TnDMPersonalizacao::GetPersoIncrFed();
  filaTransmissao.clear();
  ds.First();
  if (ds.Eof()) return *this;
  kiv = KivDaLinhaDCTFWeb(ds);
  if (payroll::ControleOpcaoKiv::EhOpcaoKivII()) {
    kiv2 = Kiv2DaLinhaDCTFWeb(ds, kiv->titulo);
    kiv.reset();
  }
  for (; !ds.Eof(); ds.Next()) {
    TFilaTransmissao item;
    item.inscricaoFederalCertificado = TextoCampoListaGuia(ds, "INSCRICAOFEDERALCERTIFICADO");
    item.procuradorPessoaJuridica = TextoCampoListaGuia(ds, "PROCURADORPESSOAJURIDICA");
    item.competencia = TextoCampoListaGuia(ds, "Compet");
    item.valorDebitoGestaoContabil = NumeroCampoListaGuia(ds, "VALORAPURACAOTAVIREL");
    item.margemErroSaldoPagar = NumeroCampoListaGuia(ds, "ARREDONDAMENTO");
    item.categoria = CategoriaDCTFWeb(InteiroCampoListaGuia(ds, "TIPOAPURACAO"), InteiroCampoListaGuia(ds, "TIPOINSCR"));
    if (!filaTransmissao.empty()) {
      const TFilaTransmissao& ultimo = filaTransmissao.back();
      if (ultimo.procuradorPessoaJuridica == item.procuradorPessoaJuridica && ultimo.competencia == item.competencia &&
          ultimo.valorDebitoGestaoContabil == item.valorDebitoGestaoContabil &&
          ultimo.margemErroSaldoPagar == item.margemErroSaldoPagar && ultimo.categoria == item.categoria)
        continue;
    }
    filaTransmissao.push_back(std::move(item));
  }
  ds.First();
  return *this;
}

IGuiaAutomatizada& TDCTFWebDownloadGuia::FromDataSet(TnClientDataSet& ds, bool) {
  const TnField& f = ds.FieldByName("CODIGOAPI");
  filaTransmissaoId = f.EhNulo() ? 0 : f.ComoInteger();
  return *this;
}

}  // namespace corvane
