#include "nRuvDPIntegracaoApiVex_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/webservices/staff/nRuvFiltrosIntegracaoApiVex_U.h"
#include "corvane/webservices/staff/nRuvTipoIntegracaoApiVex_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosIntegracaoApiVex{
    .categoria = menu::kArquivosTavirel, .caption = kCaptionIntegracaoApiVex, .ordem = 300};

constexpr int kCadastroAdmissao = 1;
constexpr int kCadastroAfastamento = 2;

}  // namespace

void TnRuvDPIntegracaoApiVex::DataModuleCreate() {
  TnDMPowerParamcxGrid::DataModuleCreate();
  FAVisos = std::make_unique<TnAviso>();
}

void TnRuvDPIntegracaoApiVex::DataModuleDestroy() {
  FDataSetAdmissao.reset();
  FDataSetAdmissaoExclusao.reset();
  FDataSetAfastamento.reset();
  FDataSetAfastamentoExclusao.reset();
  FAVisos.reset();
  FProgresso.reset();
  TnDMPowerParamcxGrid::DataModuleDestroy();
}

void TnRuvDPIntegracaoApiVex::CriarParametros() {
  TnDMPowerParamcxGrid::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddSeparador("Integrar Cadastros Kiv");
  p.AddItemEntrada("pCodigoEmpresa", "Empresa", "CODIGOEMPRESA")
      .SetTipo({TnTipoCampo::String, 250})
      .SetControle(TnControleParam::MultiSelecao);
  p.AddItemEntrada("pCodigoEstab", "Filial", "CODIGOESTAB")
      .SetTipo({TnTipoCampo::String, 250})
      .SetControle(TnControleParam::MultiSelecao);
  p.AddItemEntrada("pDataInicial", "Data Inicial", "DICDATA").SetRequired(true);
  p.AddItemEntrada("pDataFinal", "Data Final", "DICDATA").SetRequired(true);
  auto& contrato = p.AddItemEntrada("pCodigoFuncContr", "", "CODIGOFUNCCONTR");
  contrato.SetTipo({TnTipoCampo::String, 250}).SetControle(TnControleParam::MultiSelecao);
  p.AddItem("pCadastros", "Tipo de Integração", {TnTipoCampo::String, 20}, TnControleParam::CheckList)
      .SetNomesValores("Admissão=1;Afastamento=2")
      .SetRequired(true);
}

void TnRuvDPIntegracaoApiVex::AntesConfigurar() {
  TnDMPowerParamcxGrid::AntesConfigurar();
  TnClientDataSet& ds = AddTab(kGradeIntegracaoApiVex, kCaptionIntegracaoApiVex);
  auto campo = [&ds](const char* nome, TnDefTipo tipo, const char* legenda) -> TnField& {
    TnField& f = ds.AdicionarCampo(nome, tipo);
    f.DisplayLabel = legenda;
    return f;
  };
  campo("CODIGOEMPRESA", {TnTipoCampo::Integer}, "Código Empresa");
  campo("CODIGOESTAB", {TnTipoCampo::Integer}, "Filial");
  TnField& status = campo("STATUS", {TnTipoCampo::Integer}, "Status");
  auto def = std::make_shared<TnFieldDefinicao>("STATUS");
  AplicarEntrada(*def, TnDicionario::Instancia()->Entrada("INDICADOREXPORTACAOVEX"));
  status.Definicao = def;
  campo("CODIGOFUNCCONTR", {TnTipoCampo::Integer}, "Contrato do Funcionário");
  campo("NOMEFUNC", {TnTipoCampo::String, 250}, "Nome do Funcionário");
  campo("TIPOINTEGRACAO", {TnTipoCampo::String, 20}, "Tipo de Integração");
  campo("DATAREGISTRO", {TnTipoCampo::Date}, "Data do Registro");
  campo("CODIGOVEX", {TnTipoCampo::Integer}, "Código Vex");
  ds.CreateDataSet();
  ds.SetnLogChanges(false);
  ds.SetIndexFieldNames("TIPOINTEGRACAO;CODIGOEMPRESA;CODIGOESTAB;CODIGOFUNCCONTR");
}

void TnRuvDPIntegracaoApiVex::ConfigurarCxGrid() {
  TnDMPowerParamcxGrid::ConfigurarCxGrid();
  SomenteLeituraExceto(kGradeIntegracaoApiVex, {});
}

void TnRuvDPIntegracaoApiVex::DepoisConfigurar() {
  SetMsgTreeExibir(false);
  TnDMPowerParamcxGrid::DepoisConfigurar();
  if (!FAVisos) FAVisos = std::make_unique<TnAviso>();
  AddFerramenta({.nome = kFerramentaEnviarApiVex,
                 .caption = "Enviar Api Vex",
                 .atalho = "F8",
                 .imagem = 363,
                 .dica = "Enviar o registro selecionado para Api vex"},
                [this] { Enviar(); });
}

void TnRuvDPIntegracaoApiVex::Executar() {
  TnDMPowerParamcxGrid::Executar();
  Carregar();
}

std::vector<int> TnRuvDPIntegracaoApiVex::Cadastros() const {
  std::vector<int> r;
  for (const std::string& peca : SepararLista(GetControlValues("pCadastros"), ';')) {
    if (ApararEspacos(peca).empty()) continue;
    const int c = InteiroDeTextoOuZero(ApararEspacos(peca));
    if (c != kCadastroAdmissao && c != kCadastroAfastamento) throw std::runtime_error(kMsgCadastroNaoEncontrado);
    r.push_back(c);
  }
  return r;
}

void TnRuvDPIntegracaoApiVex::Carregar() {
  TnClientDataSet& grade = Grade();
  grade.EsvaziarLinhas();
  grade.DisableControls();
  try {
    FDataSetAdmissao.reset();
    FDataSetAdmissaoExclusao.reset();
    FDataSetAfastamento.reset();
    FDataSetAfastamentoExclusao.reset();
    auto montar = TnRuvMontarSQLIntegracaoApiVex::New();
    montar->SetPowerParam(this);
    for (const int c : Cadastros()) {
      auto& pendentes = c == kCadastroAdmissao ? FDataSetAdmissao : FDataSetAfastamento;
      auto& exclusoes = c == kCadastroAdmissao ? FDataSetAdmissaoExclusao : FDataSetAfastamentoExclusao;
      pendentes = ExecutarSQL(c == kCadastroAdmissao ? montar->GetSQLIntegracaoAdmissaoApiVex()
                                                     : montar->GetSQLIntegracaoAfastamentoApiVex());
      FiltrarGrade(*pendentes, "DATAENVIO IS NULL");
      CopiarLinhas(*pendentes);
      exclusoes = ExecutarSQL(c == kCadastroAdmissao ? montar->GetSQLIntegracaoAdmissaoExclusaoApiVex()
                                                     : montar->GetSQLIntegracaoAfastamentoExclusaoApiVex());
      CopiarLinhas(*exclusoes);
    }
  } catch (...) {
    grade.EnableControls();
    throw;
  }
  grade.EnableControls();
  grade.First();
}

void TnRuvDPIntegracaoApiVex::CopiarLinhas(const TnClientDataSet& origem) {
  TnClientDataSet& grade = Grade();
  auto& o = const_cast<TnClientDataSet&>(origem);
  for (o.First(); !o.Eof(); o.Next()) {
    grade.Append();
    for (const char* nome : {"CODIGOEMPRESA", "CODIGOESTAB", "STATUS", "CODIGOFUNCCONTR", "CODIGOVEX"}) {
      const TnField& f = o.FieldByName(nome);
      grade.FieldByName(nome).DefinirValor(f.EhNulo() ? TnValor() : TnValor(f.ComoInteger()));
    }
    grade.FieldByName("NOMEFUNC").DefinirValor(o.FieldByName("NOMEFUNC").Valor());
    grade.FieldByName("DATAREGISTRO").DefinirValor(o.FieldByName("DATAREGISTRO").Valor());
    grade.FieldByName("TIPOINTEGRACAO").DefinirValor(TnValor(ApararEspacos(o.FieldByName("TIPOINTEGRACAO").ComoString())));
    grade.Post();
  }
}

void TnRuvDPIntegracaoApiVex::Enviar() {
  FProgresso = std::make_unique<TnFraProgresso>();
  FProgresso->MostrarSimples();
  FProgresso->ConfigurarProgressoTotal(Grade().RecordCount());
  FProgresso->MostrarTexto(kMsgAguardeExportandoVex);
  FAVisos->Limpar();
  for (const int c : Cadastros()) {
    const bool admissao = c == kCadastroAdmissao;
    TnClientDataSet* pendentes = (admissao ? FDataSetAdmissao : FDataSetAfastamento).get();
    TnClientDataSet* exclusoes = (admissao ? FDataSetAdmissaoExclusao : FDataSetAfastamentoExclusao).get();
    if (!pendentes && !exclusoes) continue;
    auto tipo = admissao ? TnRuvTipoIntegracaoApiVex::New<TnRuvTipoIntegracaoAdmissaoApiVex>()
                         : TnRuvTipoIntegracaoApiVex::New<TnRuvTipoIntegracaoAfastamentoApiVex>();
    tipo->SetDataSet(pendentes).SetDataSetInativar(exclusoes).SetObserver(this);
    tipo->IncluirRegistro();
    tipo->InativarRegistro();
  }
  FProgresso->Fechar();
  FProgresso.reset();
  Carregar();
  FAVisos->Listar();
}

void TnRuvDPIntegracaoApiVex::Atualizar(const TNotificacao& notificacao) {
  if (FProgresso) FProgresso->IncProgressoTotal();
  if (notificacao.AStatusEnvio == TnStatusEnvio::sSucesso)
    FAVisos->AddConfirmacao(notificacao.AMensagem);
  else
    FAVisos->AddErro(notificacao.AMensagem);
}

}  // namespace corvane

namespace nRuvDPIntegracaoApiVex_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDPIntegracaoApiVex>(corvane::kFatosIntegracaoApiVex));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPIntegracaoApiVex_U
