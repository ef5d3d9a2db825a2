#include "nRuvDMCausaDemissao_U.h"

#include <cstdint>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "nRuvUtilCadastro_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/payroll/rules/nTiposAfastamento_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

bool EhCausaDoSistema(int codigoMotivoDeslig) {
  switch (codigoMotivoDeslig) {
    case 11:
    case 12:
    case 13:
    case 34:
    case 36:
    case 99: return true;
    default: return false;
  }
}

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosCausaDemissao{.categoria = menu::kCalculo,
                                            .caption = "Causas de Demissão",
                                            .ordem = 10,
                                            .tabela = "CAUSADEMISSAO",
                                            .sql = "SELECT T.* FROM CAUSADEMISSAO T ORDER BY T.CODIGOCAUSA"};
constexpr TnFatosClasse kFatosConsultaCausaDemissao = ConsultaDe(
    kFatosCausaDemissao,
    {.categoria = menu::kConsultaCalculo,
     .caption = "Causa de Demissão",
     .ordem = 10,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOCAUSA, T.DESCRCAUSA, T.CODIGOSAQUE, S.DESCRSAQUE, T.TIPOAFASTSEFIP, T.TIPOAFASTRAIS, "
            "T.TIPOAFASTCAGED, T.ESTABILRESC, T.AVISOPREVREAV1, T.GRATIFRESC1, T.AVISOPREVINDEN1, "
            "T.CAUSAAFASTHOMOLOGNET, T.SALDOSALARIO1, T.CODIGOMOTIVODESLIG FROM CAUSADEMISSAO T "
            "LEFT JOIN TABELASAQUE S ON S.CODIGOSAQUE = T.CODIGOSAQUE ORDER BY T.CODIGOCAUSA"});
}  // namespace

// ---------------------------------------------------------------- editing module

void TnRuvDMCausaDemissao::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  MarcarAlteracao();
}

void TnRuvDMCausaDemissao::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  MarcarAlteracao();
}

// Who changed the row and when; a row typed or changed here is "Digitado"
// (an imported one keeps its origin), also a delivered cause once changed.
void TnRuvDMCausaDemissao::MarcarAlteracao() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  if (ds.State() == TnDataSetState::dsInsert || ds.HouveAlteracoes()) {
    if (TemContexto() && Contexto().CodigoUsuario() > 0)
      ds.FieldByName("CODIGOUSUARIO").DefinirValor(Contexto().CodigoUsuario());
    ds.FieldByName("DATAHORALCTO").DefinirValor(TnDataHora::Agora());
  }
  TnField& origem = ds.FieldByName("ORIGEMDADO");
  if (!Importacao()) origem.DefinirValor(std::int16_t{2});
  else if (origem.EhNulo()) origem.DefinirValor(std::int16_t{3});
}

bool TnRuvDMCausaDemissao::EhDoSistema() const {
  const TnField& motivo = nClientDataSet().FieldByName("CODIGOMOTIVODESLIG");
  return !motivo.EhNulo() && EhCausaDoSistema(motivo.ComoInteger());
}

void TnRuvDMCausaDemissao::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  if (!Importacao() && EhDoSistema()) throw std::runtime_error(kMsgCausaDoSistema);
  ChecarTiposAfastamento();
}

// In this order: the first wrong kind is the one shown.
void TnRuvDMCausaDemissao::ChecarTiposAfastamento() {
  const TnClientDataSet& ds = nClientDataSet();
  struct TnTipo {
    const char* campo;
    bool (*validar)(std::string_view);
    const char* mensagem;
  };
  const TnTipo tipos[] = {{"TIPOAFASTCAGED", ValidarTipoAfastamentoCaged, kMsgTipoAfastCaged},
                          {"TIPOAFASTRAIS", ValidarTipoAfastamentoRais, kMsgTipoAfastRais},
                          {"TIPOAFASTSEFIP", ValidarTipoAfastamentoSefip, kMsgTipoAfastSefip}};
  for (const TnTipo& t : tipos)
    if (!t.validar(ds.FieldByName(t.campo).ComoString())) throw EnField(t.campo, t.mensagem);
}

// Also in import mode.
void TnRuvDMCausaDemissao::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  if (EhDoSistema()) throw std::runtime_error(kMsgExcluirCausaDoSistema);
}

void TnRuvDCCausaDemissao::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Descrição", "DESCRCAUSA");
}

// The withdrawal code's description comes from the joined withdrawal table.
void TnRuvDCCausaDemissao::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  RotularCampoJuntado(nClientDataSet(), "DESCRSAQUE", "Descrição do Saque");
}

}  // namespace corvane

namespace nRuvDMCausaDemissao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMCausaDemissao>(corvane::kFatosCausaDemissao),
                                   fw::Classe<corvane::TnRuvDCCausaDemissao>(corvane::kFatosConsultaCausaDemissao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCausaDemissao_U
