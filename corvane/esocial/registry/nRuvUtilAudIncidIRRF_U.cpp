#include "nRuvUtilAudIncidIRRF_U.h"

#include "platform/framework/datasets/nInsercaoMultipla_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

using namespace fw;

namespace {
// The eSocial IRRF information replaced the DIRF for facts from 2025 on: the
// corrected incidence holds from then.
const TnData kInicioIRRFeSocial = TnData::DeAnoMesDia(2025, 1, 1);

constexpr const char* kSQLEventosSemAuditoria =
    "SELECT E.CODIGOEVENTO, E.LOCALINFORMEDIRF, E.INCIDESOCIALIRRF AS CODIGOINCIRRF, E.GERARESOCIAL, "
    "E.CODIGOESTRUT, E.TIPOEVENTO, E.GRAVAREVENTO FROM EVENTO E WHERE NOT EXISTS (SELECT 1 FROM AUDINCIDIRRF A "
    "WHERE A.CODIGOEVENTO = E.CODIGOEVENTO) ORDER BY E.CODIGOEVENTO";

constexpr const char* kSQLRevisados =
    "SELECT A.CODIGOEVENTO, A.LOCALINFORMEDIRF FROM AUDINCIDIRRF A JOIN EVENTO E ON E.CODIGOEVENTO = A.CODIGOEVENTO "
    "WHERE A.STATUS = 2 ORDER BY A.CODIGOEVENTO";

constexpr const char* kSQLAtualizarEvento =
    "UPDATE EVENTO SET INCIDESOCIALIRRF = :SUGESTAO WHERE CODIGOEVENTO = :CODIGOEVENTO";
constexpr const char* kSQLAtualizarHistorico =
    "UPDATE EVENTOHISTORICO SET INCIDESOCIALIRRF = :SUGESTAO WHERE CODIGOEVENTO = :CODIGOEVENTO "
    "AND DATAINICIAL = :DATA AND SEQUENCIA = (SELECT MAX(H.SEQUENCIA) FROM EVENTOHISTORICO H "
    "WHERE H.CODIGOEVENTO = :CODIGOEVENTO AND H.DATAINICIAL = :DATA)";
constexpr const char* kSQLInserirHistorico =
    "INSERT INTO EVENTOHISTORICO (CODIGOEVENTO, DATAINICIAL, SEQUENCIA, DESCREVENTO, TIPOEVENTO, "
    "CODIGOEVENTOESOCIAL, CODIGOEVENTOESOCIALDOMESTMEI, INCIDESOCIALCONTRSIND, INCIDESOCIALCP, INCIDESOCIALFGTS, "
    "CODINCPISPASEP, INCIDESOCIALIRRF, TETOREMUN, TIPOALTERACAOESOCIAL, DATAHORALCTO, CODIGOUSUARIO, "
    "EVENTOMOTIVOALTERACAO, ALTERACAOESOCIAL) "
    "SELECT E.CODIGOEVENTO, :DATA, (SELECT COALESCE(MAX(H.SEQUENCIA), 0) + 1 FROM EVENTOHISTORICO H "
    "WHERE H.CODIGOEVENTO = E.CODIGOEVENTO), E.DESCREVENTO, E.TIPOEVENTO, E.CODIGOEVENTOESOCIAL, "
    "E.CODIGOEVENTOESOCIALDOMESTMEI, COALESCE(E.INCIDESOCIALCONTRSIND, 0), E.INCIDESOCIALCP, E.INCIDESOCIALFGTS, "
    "E.CODINCPISPASEP, :SUGESTAO, E.TETOREMUN, 2, E.DATAHORALCTO, E.CODIGOUSUARIO, '2', '1' FROM EVENTO E "
    "WHERE E.CODIGOEVENTO = :CODIGOEVENTO AND NOT EXISTS (SELECT 1 FROM EVENTOHISTORICO H "
    "WHERE H.CODIGOEVENTO = E.CODIGOEVENTO AND H.DATAINICIAL = :DATA)";
constexpr const char* kSQLExcluirAuditoria = "DELETE FROM AUDINCIDIRRF WHERE CODIGOEVENTO = :CODIGOEVENTO";

int InteiroUtilAudIncidIRRF(const TnClientDataSet& ds, const char* campo) {
  const TnField& f = ds.FieldByName(campo);
  return f.EhNulo() ? 0 : f.ComoInteger();
}

void PreencherParametros(const TnClientDataSet& ds, TnRuvAudIncidIRRFParams& p) {
  p.CodigoEvento(InteiroUtilAudIncidIRRF(ds, "CODIGOEVENTO"));
  p.CodigoIncidAtual(InteiroUtilAudIncidIRRF(ds, "CODIGOINCIRRF"));
  p.CodigoIncidSug(InteiroUtilAudIncidIRRF(ds, "LOCALINFORMEDIRF"));
  p.GerareSocial(ds.FieldByName("GERARESOCIAL").ComoString() == "1");
  p.TipoEvento(InteiroUtilAudIncidIRRF(ds, "TIPOEVENTO"));
  p.CodigoEstrut(ds.FieldByName("CODIGOESTRUT").ComoString());
  p.GravarEvento(ds.FieldByName("GRAVAREVENTO").ComoString() == "1");
}

template <class F>
void NaTransacao(TnDMConexao& conexao, F&& f) {
  conexao.StartTransaction();
  try {
    f();
    conexao.Commit();
  } catch (...) {
    conexao.RollBack();
    throw;
  }
}
}  // namespace

TnRuvUtilAudIncidIRRF::TnRuvUtilAudIncidIRRF(TnDMConexao& conexao) : conexao_(conexao) {}

std::unique_ptr<iUtilAudIncidIRRF> TnRuvUtilAudIncidIRRF::New(TnDMConexao& conexao) {
  return std::make_unique<TnRuvUtilAudIncidIRRF>(conexao);
}

iUtilAudIncidIRRF& TnRuvUtilAudIncidIRRF::SetarParametros(std::unique_ptr<TnRuvAudIncidIRRFParams> parametros) {
  parametros_ = std::move(parametros);
  return *this;
}

TnRuvAudIncidIRRFParams& TnRuvUtilAudIncidIRRF::Parametros() {
  if (!parametros_) parametros_ = std::make_unique<TnRuvAudIncidIRRFParams>();
  return *parametros_;
}

const std::vector<TValidacaoRegra>& TnRuvUtilAudIncidIRRF::Regras() {
  if (regras_.empty()) regras_ = TnRuvValidacaoRegras::CarregarRegrasValidacao();
  return regras_;
}

iUtilAudIncidIRRF& TnRuvUtilAudIncidIRRF::AuditarRegistro() {
  TnRuvAudIncidIRRFParams& p = Parametros();
  observacao_ = kObservacaoVerificacaoOK;
  status_ = ValorEstadoIRRF(TnEstadoIRRF::tsAuditado);
  if (const TValidacaoRegra* regra = AplicarRegrasIRRF(Regras(), p)) {
    observacao_ = regra->Observacao;
    if (p.CodigoIncidAtual() != p.CodigoIncidSug()) status_ = ValorEstadoIRRF(TnEstadoIRRF::tsRevisado);
  }
  return *this;
}

void TnRuvUtilAudIncidIRRF::CarregaTabela() {
  std::unique_ptr<TnClientDataSet> eventos = ExecutarSQL(conexao_, kSQLEventosSemAuditoria);
  TnInsercaoMultipla insercao(conexao_, "AUDINCIDIRRF",
                              {"CODIGOEVENTO", "TIPOEVENTO", "LOCALINFORMEDIRF", "CODIGOINCIRRF", "OBSERVACAO", "STATUS"});
  TnRuvAudIncidIRRFParams& p = Parametros();
  for (eventos->First(); !eventos->Eof(); eventos->Next()) {
    PreencherParametros(*eventos, p);
    AuditarRegistro();
    insercao.Adicionar({TnValor(static_cast<std::int16_t>(p.CodigoEvento())), TnValor(std::to_string(p.TipoEvento())),
                        TnValor(static_cast<std::int16_t>(p.CodigoIncidSug())),
                        TnValor(static_cast<std::int16_t>(p.CodigoIncidAtual())), TnValor(observacao_),
                        TnValor(static_cast<std::int16_t>(status_))});
  }
  if (insercao.Quantidade() == 0) return;
  NaTransacao(conexao_, [&] { insercao.Executar(); });
}

// The suggestion the row holds is written: the catalogue's unless the person
// changed it on the screen, which is what the screen lets them do.
void TnRuvUtilAudIncidIRRF::PersistirAuditoria() {
  NaTransacao(conexao_, [&] {
    std::unique_ptr<TnClientDataSet> revisados = ExecutarSQL(conexao_, kSQLRevisados);
    TConvBlockCommand bloco(conexao_);
    for (revisados->First(); !revisados->Eof(); revisados->Next()) {
      const auto evento = static_cast<std::int16_t>(InteiroUtilAudIncidIRRF(*revisados, "CODIGOEVENTO"));
      TnParametros valores;
      valores.Adicionar("CODIGOEVENTO", TnValor(evento))
          .Tipado("SUGESTAO", TnValor(static_cast<std::int16_t>(InteiroUtilAudIncidIRRF(*revisados, "LOCALINFORMEDIRF"))),
                  TnTipoCampo::SmallInt)
          .Tipado("DATA", TnValor(kInicioIRRFeSocial), TnTipoCampo::Date);
      bloco.Adicionar(kSQLAtualizarEvento, valores);
      bloco.Adicionar(kSQLAtualizarHistorico, valores);
      bloco.Adicionar(kSQLInserirHistorico, valores);
      bloco.Adicionar(kSQLExcluirAuditoria, {{"CODIGOEVENTO", TnValor(evento)}});
    }
    if (!bloco.Vazio()) bloco.ExecutarTodos();
  });
}

}  // namespace corvane
