/*
 * Builds the parameters of three history rows from the staged admission row. The location writer
 * only contributes its own columns through OutrosValores, where the card number from
 * NumeroFichaRegistro decides which register columns stay null. The accounting writer replaces the
 * inherited Gravar, fills its own parameter set and hands it to TnControleFuncLocalCtb. The
 * intermittent writer puts a guard in front of the inherited Gravar.
 */
#include "nRuvPersistirHistoricosLocalAdmissao_U.h"

#include "corvane/registries/employee/nRuvGravacaoContrato_U.h"
#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr int kCategoriaIntermitenteAdmissao = 111;
constexpr const char* kCAGEDTransferenciaEntrada = "70";

bool RegistroInformatizadoAdmissao() { return PegarValorExternalVar("gRegistroInformat") == "1"; }
}  // namespace

// The staged row holds the contract type's code while the numbering routine takes its kind, so the
// kind is looked up first. A result of 0 means no card, which OutrosValores stores as null.
std::int64_t TPersistirHistoricoFuncLocal::NumeroFichaRegistro() {
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  const std::string tipoContr =
      LerTipoContrato(conexao, static_cast<int>(InteiroDoRascunho("CODIGOTIPOCONTR"))).tipoContr;
  return NumeroFichaRegistroTrabalhador(conexao, Empresa(), InteiroDoRascunho("CODIGOESTAB"), tipoContr,
                                        InteiroDoRascunho("FICHAREG"), RegistroInformatizadoAdmissao());
}

void TPersistirHistoricoFuncLocal::OutrosValores() {
  TnClientDataSet& cds = CDSAdmissao();
  TnParametros& p = Parametros();
  // A transfer entry is dated at the transfer and keeps the former employer's SEFIP code.
  if (ApararEspacos(cds.FieldByName("TIPOADMCAGED").ComoString()) == kCAGEDTransferenciaEntrada) {
    const TnField& transferencia = cds.FieldByName("DATATRANSFEMP");
    // Without a staged transfer date the history's reference date stands in.
    p.Adicionar("DATATRANSF", transferencia.EhNulo() ? PegarDataReferencia() : TnValor(transferencia.ComoData()));
    p.Adicionar("TIPOAFASTSEFIP", "N3");
  } else {
    p.Nulo("TIPOAFASTSEFIP", TnTipoCampo::String);
  }
  const std::int64_t ficha = NumeroFichaRegistro();
  if (ficha == 0)
    p.Nulo("FICHAREG", TnTipoCampo::Integer);
  else
    p.Adicionar("FICHAREG", ficha);
  const TnField& cadastro = cds.FieldByName("DATAHORACADAST");
  if (RegistroInformatizadoAdmissao()) {
    // With card 125 the book and sheet are stored as 0; with no card they are null like FICHAREG.
    for (const char* c : {"LIVROREG", "FOLHALIVROREG"})
      if (ficha == 0)
        p.Nulo(c, TnTipoCampo::SmallInt);
      else
        p.Adicionar(c, static_cast<std::int16_t>(0));
    p.Adicionar("DATAHORACADAST", TnDataHora::Agora());
  } else {
    for (const char* c : {"LIVROREG", "FOLHALIVROREG"})
      p.Adicionar(c, static_cast<std::int16_t>(InteiroDoRascunho(c)));
    // Without the electronic register a staged registration time is kept, and the current time
    // only fills a gap.
    p.Adicionar("DATAHORACADAST", cadastro.EhNulo() ? TnValor(TnDataHora::Agora()) : TnValor(cadastro.ComoDataHora()));
  }
}

void TPersistirHistoricoFuncLocalContabil::Gravar(bool alterar) {
  // Starting from an empty set keeps values of an earlier call out of this row.
  Parametros() = TnParametros();
  AtribuirParametros({"CODIGOLOCALCTB", "LOCALCTBRATEIO"}, false);
  TiparComoTabela(PegarNomeTabela());
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  const TnValor referencia = PegarDataReferencia();
  // A null reference date is passed on as the zero date.
  const TnData data = referencia.EhNulo() ? TnData() : referencia.ComoData();
  if (alterar)
    TnControleFuncLocalCtb::AtualizarHistorico(conexao, Empresa(), Contrato(), Parametros(), data);
  else
    TnControleFuncLocalCtb::GerarNovoHistorico(conexao, Empresa(), Contrato(), Parametros(), data);
}

void TPersistirHistoricoFuncContrIntermitente::Gravar(bool alterar) {
  if (InteiroDoRascunho("CATEGESOCIAL") != kCategoriaIntermitenteAdmissao ||
      CDSAdmissao().FieldByName("CODIGOCONVOCACAO").EhNulo())
    return;
  TPersistirHistoricoDescrito::Gravar(alterar);
}

}  // namespace corvane
