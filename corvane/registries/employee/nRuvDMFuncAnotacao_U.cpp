#include "nRuvDMFuncAnotacao_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nOrdensGrade_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "corvane/registries/company/nRuvDMAnotacao_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kMsgContratoAnotacaoInvalido = "Código de Contrato Inválido!";
constexpr const char* kMsgAnotacaoAntesAdmissao =
    "Data Inicial do Histórico deve ser maior que a data de admissão do funcionário!";
constexpr const char* kMsgSeqAnotacaoInvalida = "Seqüência Inválida!";

std::string MensagemLinhasAnotacao(int linhas) {
  return "Para este cadastro existe limitação de 49 linhas no conteúdo do campo \"Observação\".\r\nO texto atual "
         "possui " +
         std::to_string(linhas) + " linhas.\r\nReduza para gravar o registro.";
}

}  // namespace

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosFuncAnotacao{
    .categoria = menu::kFuncionariosCadastros,
    .caption = "Anotações dos Funcionários",
    .ordem = 50,
    .tabela = "FUNCANOTACAO",
    .sql = "SELECT T.* FROM FUNCANOTACAO T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAANOT, T.SEQ"};
constexpr TnFatosClasse kFatosConsultaFuncAnotacao = ConsultaDe(
    kFatosFuncAnotacao,
    {.categoria = menu::kConsultaFuncionariosCadastros,
     .caption = "Anotações",
     .ordem = 60,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.DATAANOT, T.SEQ, T.CODIGOANOT, A.DESCRANOT, "
            "T.OBSERV FROM FUNCANOTACAO T JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
            "C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
            "JOIN ANOTACAO A ON A.CODIGOANOT = T.CODIGOANOT "
            "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAANOT, T.SEQ"});

// The orders the lookup grid offers.
constexpr TnOrdemGrade kOrdensAnotacoes[] = {
    {"Nome / Data", "CODIGOEMPRESA;NOMEFUNC;DATAANOT"},
    {"Nome / Anotação", "CODIGOEMPRESA;NOMEFUNC;CODIGOANOT"},
    {"Func / Anotação", "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOANOT"},
};
}  // namespace

int ContarLinhas(std::string_view texto) {
  int linhas = 0;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
    if (c == '\r' || c == '\n') ++linhas;
  }
  const char ultimo = texto.empty() ? '\n' : texto.back();
  return linhas + (ultimo == '\r' || ultimo == '\n' ? 0 : 1);
}

// ---------------------------------------------------------------- notes

// A base holds many notes: they are read as the grid needs them.
void TnRuvDMFuncAnotacao::DataModuleCreate() {
  SetModoCarregamento(2);
  TnDMClientDataSetRescisao::DataModuleCreate();
}

void TnRuvDMFuncAnotacao::ValidarDado() {
  TnDMClientDataSetRescisao::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  if (InteiroOuZero(ds.FieldByName("CODIGOANOT")) < 1) throw EnField("CODIGOANOT", kMsgCodigoAnotacaoInvalido);
  if (InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")) < 1)
    throw EnField("CODIGOEMPRESA", kMsgEmpresaInvalida);
  if (InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")) < 1)
    throw EnField("CODIGOFUNCCONTR", kMsgContratoAnotacaoInvalido);
  if (DataOuZero(ds.FieldByName("DATAANOT")).EhZero()) throw EnField("DATAANOT", kMsgDataAnotacaoVazia);
  ChecarDataAdmissao();
  if (InteiroOuZero(ds.FieldByName("SEQ")) < 1) throw EnField("SEQ", kMsgSeqAnotacaoInvalida);
  ChecarLinhas();
}

// The admission day itself takes notes.
void TnRuvDMFuncAnotacao::ChecarDataAdmissao() {
  const TnValores admissao = EdFindValueDataSetLookup("CODIGOFUNCCONTR", "DATAADM");
  if (admissao.empty() || admissao.front().EhNulo()) return;
  if (nClientDataSet().FieldByName("DATAANOT").ComoData() < admissao.front().ComoData())
    throw EnField("DATAANOT", kMsgAnotacaoAntesAdmissao);
}

void TnRuvDMFuncAnotacao::ChecarLinhas() {
  const TnField& observ = nClientDataSet().FieldByName("OBSERV");
  const int linhas = observ.EhNulo() ? 0 : ContarLinhas(observ.ComoString());
  if (linhas > kMaximoLinhasAnotacao) throw EnField("OBSERV", MensagemLinhasAnotacao(linhas));
}

// ---------------------------------------------------------------- lookup twin

void TnRuvDCFuncAnotacao::DataModuleCreate() {
  SetModoCarregamento(2);
  TnDMConsultaRescisao::DataModuleCreate();
}

void TnRuvDCFuncAnotacao::ConfigurarTabela() {
  TnDMConsultaRescisao::ConfigurarTabela();
  AdicionarOrdens(nClientDataSet(), kOrdensAnotacoes);
}

void TnRuvDCFuncAnotacao::DepoisConfigurar() {
  TnDMConsultaRescisao::DepoisConfigurar();
  RotularCampoJuntado(nClientDataSet(), "NOMEFUNC", "Nome");
  RotularCampoJuntado(nClientDataSet(), "DESCRANOT", "Descrição da Anotação");
}

}  // namespace corvane

namespace nRuvDMFuncAnotacao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFuncAnotacao>(corvane::kFatosFuncAnotacao),
                                   fw::Classe<corvane::TnRuvDCFuncAnotacao>(corvane::kFatosConsultaFuncAnotacao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncAnotacao_U
