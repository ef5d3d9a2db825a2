#include "nGradeRescisaoColetiva_U.h"

#include <algorithm>
#include <stdexcept>

#include "nRuvDPRescisaoColetivaBase_U.h"
#include "platform/report/nFrmWizard_U.h"
#include "platform/framework/datasets/nEscritaProtegida_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nSituacaoFuncionario_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace payroll;

namespace {

// A notice period registered for the contract of the selection (alias F).
constexpr const char* kCondicaoSemAvisoPrevio =
    " and not exists(select 1 from FuncAvisoPrevio FA where FA.CodigoEmpresa = F.CodigoEmpresa"
    " and FA.CodigoFuncContr = F.CodigoFuncContr)";
constexpr const char* kCondicaoComAvisoPrevio =
    " and exists(select 1 from FuncAvisoPrevio FA where FA.CodigoEmpresa = F.CodigoEmpresa"
    " and FA.CodigoFuncContr = F.CodigoFuncContr)";

constexpr const char* kSQLNomeFuncionario = "FUNCIONARIO";

TnDefTipo Inteiro() { return {TnTipoCampo::Integer}; }
TnDefTipo Valor() { return {.tipo = TnTipoCampo::FMTBCD, .precisao = 18, .escala = 2}; }

}  // namespace

std::string MontarSelecaoFuncionarios(const std::string& sqlConcreto, const std::string& estab,
                                      const std::string& classifOrgan, const std::string& sindicato,
                                      const std::string& contratos, int tipoRescisao, bool comAvisoPrevio) {
  std::string sql = sqlConcreto;
  sql += FilterInterval("FL.CodigoEstab", ApararEspacos(estab), true, kInclusaoInteiro);
  sql += FilterInterval("FL.ClassifOrgan", ApararEspacos(classifOrgan), true, kInclusaoTexto);
  sql += FilterInterval("FS.CodigoSind", ApararEspacos(sindicato), true, kInclusaoInteiro);
  sql += FilterInterval("F.CodigoFuncContr", ApararEspacos(contratos), true, kInclusaoInteiro);
  if (tipoRescisao == 1) sql += " and F.DataDem is null";
  sql += comAvisoPrevio ? kCondicaoComAvisoPrevio : kCondicaoSemAvisoPrevio;
  return sql + " order by F.CodigoFuncContr";
}

TnGradeRescisaoColetiva::TnGradeRescisaoColetiva(TnRuvDPRescisaoColetivaBase& processo)
    : processo_(processo), grade_(std::make_unique<TnClientDataSet>()) {
  TnClientDataSet& g = *grade_;
  g.Name = "Recisão Coletiva Base ";
  g.AdicionarCampo("CodigoEmpresa", Inteiro()).DisplayLabel = "Empresa";
  g.AdicionarCampo("CodigoFuncContr", Inteiro()).DisplayLabel = "Contrato do Empregado";
  g.AdicionarCampo("NomeFunc", {TnTipoCampo::String, 70}).DisplayLabel = "Nome";
  g.AdicionarCampo("Complementar", {TnTipoCampo::SmallInt}).Visible = false;
  g.AdicionarCampo("DataAdm", {TnTipoCampo::Date}).DisplayLabel = "Data Admissão";
  TnField& salario = g.AdicionarCampo("Salario", Valor());
  salario.DisplayLabel = "Salário Contratual";
  salario.DisplayFormat = "#,##0.00";
  TnField& saldo = g.AdicionarCampo("SaldoFGTS", Valor());
  saldo.DisplayLabel = "Saldo FGTS";
  saldo.DisplayFormat = "#,##0.00";
  g.AdicionarCampo("DataSaldoFGTS", {TnTipoCampo::Date}).Visible = false;
  g.AdicionarCampo("Situacao", {TnTipoCampo::String, 255}).DisplayLabel = "Situação";
  g.AdicionarCampo("Color", Inteiro()).Visible = false;
  g.FieldByName("NomeFunc").ReadOnly = true;
  g.CreateDataSet();
  TnIndexOptions unico;
  unico.unique = true;
  g.AddIndex("CHAVE", "CodigoEmpresa;CodigoFuncContr", unico);
  g.SetIndexName("CHAVE");
  g.SetnLogChanges(true);
  LigarEventos();
}

TnGradeRescisaoColetiva::~TnGradeRescisaoColetiva() = default;

void TnGradeRescisaoColetiva::LigarEventos() {
  TnClientDataSet& g = *grade_;
  g.BeforeInsert += [this](TnClientDataSet&) { AntesInserir(); };
  g.AfterInsert += [this](TnClientDataSet& ds) {
    ds.FieldByName("CodigoEmpresa").DefinirValor(processo_.FCodigoEmpresa);
  };
  g.BeforePost += [this](TnClientDataSet&) { AntesGravar(); };
  g.AfterPost += [this](TnClientDataSet& ds) {
    auto& lista = processo_.FListaFuncs;
    const int contrato = ds.FieldByName("CodigoFuncContr").ComoInteger();
    if (std::find(lista.begin(), lista.end(), contrato) == lista.end()) lista.push_back(contrato);
  };
  g.BeforeDelete += [this](TnClientDataSet&) { AntesExcluir(); };
}

void TnGradeRescisaoColetiva::AntesInserir() {
  if (!inserir_) Abort();
}

void TnGradeRescisaoColetiva::AntesGravar() {
  if (!processo_.FPermitirValidacoesBeforePost) return;
  TnClientDataSet& g = *grade_;
  const auto& lista = processo_.FListaFuncs;
  const TnField& codigo = g.FieldByName("CodigoFuncContr");
  const bool nova = g.State() == TnDataSetState::dsInsert;
  if (codigo.EhNulo() || codigo.ComoInteger() == 0) {
    g.Cancel();
    Abort();
  }
  const int contrato = codigo.ComoInteger();
  const bool mudou = nova || codigo.OldValue().EhNulo() || codigo.OldValue().ComoInteger() != contrato;
  if (mudou && std::find(lista.begin(), lista.end(), contrato) != lista.end()) {
    // The contract is on the grid already: the first row stays, and the cursor goes to it.
    const int empresa = g.FieldByName("CodigoEmpresa").ComoInteger();
    g.Cancel();
    g.Locate("CodigoEmpresa;CodigoFuncContr", {TnValor(empresa), TnValor(contrato)});
    Abort();
  }
  const TnValor funcionario =
      PegarValorCampo(kSQLNomeFuncionario, "NOMEFUNC", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                      {{"E", g.FieldByName("CodigoEmpresa").Valor()}, {"C", contrato}});
  DefinirValorProtegido(g.FieldByName("NomeFunc"), funcionario);
  if (funcionario.EhNulo() || ApararEspacos(funcionario.ComoString()).empty())
    throw std::runtime_error(kMsgFuncionarioInvalido);
  processo_.ValidarFuncionarioIncluido();
  const TnValor admissao =
      PegarValorCampo(kSQLNomeFuncionario, "DATAADM", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                      {{"E", g.FieldByName("CodigoEmpresa").Valor()}, {"C", contrato}});
  DefinirValorProtegido(g.FieldByName("DataAdm"), admissao.EhNulo() ? TnValor(TnData()) : admissao);
  PreencherSituacao();
}

void TnGradeRescisaoColetiva::PreencherSituacao() {
  TnClientDataSet& g = *grade_;
  const TnSituacaoFuncionario situacao = PegarSituacaoFuncionario(g.FieldByName("CodigoEmpresa").ComoInteger(),
                                                                  g.FieldByName("CodigoFuncContr").ComoInteger());
  DefinirValorProtegido(g.FieldByName("Situacao"),
                TnValor(ApararEspacos(situacao.texto).empty() ? std::string("Normal") : situacao.texto));
  g.FieldByName("Color").DefinirValor(situacao.cor);
}

void TnGradeRescisaoColetiva::AntesExcluir() {
  if (nMessageDlg(kMsgExcluirRegistro, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0) Abort();
  auto& lista = processo_.FListaFuncs;
  const int contrato = grade_->FieldByName("CodigoFuncContr").ComoInteger();
  const auto it = std::find(lista.begin(), lista.end(), contrato);
  if (it != lista.end()) lista.erase(it);
}

void TnGradeRescisaoColetiva::Configurar() {
  TnClientDataSet& g = *grade_;
  const bool novoLote = processo_.FNovoLote;
  inserir_ = novoLote;
  processo_.FPermitirValidacoesBeforePost = novoLote;
  g.FieldByName("SaldoFGTS").Visible = false;
  g.FieldByName("Salario").Visible = false;
  g.FieldByName("DataAdm").ReadOnly = true;
  g.FieldByName("Situacao").ReadOnly = true;
  g.FieldByName("CodigoFuncContr").ReadOnly = false;
  g.FieldByName("CodigoEmpresa").ReadOnly = false;
  // The faces type workers in and take them out as the desktop grid does.
  if (TnFrmWizard* wizard = processo_.Wizard(); wizard && wizard->QuantidadePaginas() > 0)
    wizard->Pagina(0).SetEdicaoGrade({.inserir = novoLote, .alterar = novoLote, .excluir = novoLote});
}

std::string TnGradeRescisaoColetiva::Contratos() {
  TnClientDataSet& g = *grade_;
  std::string contratos;
  const TnBookmark marca = g.GetBookmark();
  g.First();
  while (!g.Eof()) {
    if (!contratos.empty()) contratos += ";";
    contratos += std::to_string(g.FieldByName("CodigoFuncContr").ComoInteger());
    g.Next();
  }
  if (g.BookmarkValid(marca)) g.GotoBookmark(marca);
  return contratos;
}

// ---------------------------------------------------------------- loading

void TnGradeRescisaoColetiva::ListarContratosComAviso(TnClientDataSet& comAviso, bool semOutros) {
  processo_.AdicionarResumo(std::string(kMsgContratosComAvisoPrevio) + ":", TnCorResumo::Vermelho, true);
  std::string lista;
  comAviso.First();
  while (!comAviso.Eof()) {
    const int contrato = comAviso.FieldByName("CodigoFuncContr").ComoInteger();
    const TnValor nome = PegarValorCampo(kSQLNomeFuncionario, "NOMEFUNC", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                         {{"E", processo_.FCodigoEmpresa}, {"C", contrato}});
    const std::string linha = std::to_string(contrato) + " - " + nome.ComoString();
    processo_.AdicionarResumo(linha);
    lista += linha + "\r\n";
    comAviso.Next();
  }
  processo_.AdicionarResumo("");
  if (semOutros) throw std::runtime_error(std::string(kMsgContratosComAvisoPrevio) + ".\r\n" + lista);
}

void TnGradeRescisaoColetiva::CalcularComplementar(TnClientDataSet& funcionarios) {
  TnRuvDPRescisaoColetivaBase& p = processo_;
  p.FComplementar = 1;
  if (funcionarios.IsEmpty()) return;
  funcionarios.First();
  const int contrato = PegarMapa<TFuncMap>(funcionarios).CodigoFuncContr->ComoInteger();
  const char* tabela = p.UsarTabelasSimulacao() ? "RESCISAOSIMUL" : "RESCISAO";
  const TnParametros chave{{"E", p.FCodigoEmpresa}, {"C", contrato}};
  const char* condicao = "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C";
  if (p.FTipo == 1) {
    p.FComplementar = static_cast<std::int16_t>(PegarProximoCodigoSomente(tabela, "COMPLEMENTAR", condicao, chave));
  } else {
    const TnValor maior = PegarValorCampo(tabela, "MAX(COMPLEMENTAR)", condicao, chave);
    p.FComplementar = static_cast<std::int16_t>(maior.EhNulo() ? 1 : maior.ComoInteger());
  }
}

void TnGradeRescisaoColetiva::Carregar() {
  TnRuvDPRescisaoColetivaBase& p = processo_;
  TnClientDataSet& g = *grade_;
  TnFraProgresso progresso;
  struct TnFimCarga {
    TnRuvDPRescisaoColetivaBase& p;
    TnClientDataSet& grade;
    ~TnFimCarga() {
      grade.First();
      grade.EnableControls();
      grade.FieldByName("DataAdm").ReadOnly = true;
      p.FPermitirValidacoesBeforePost = true;
      p.FFinalizou = grade.IsEmpty();
    }
  } fim{p, g};
  progresso.MostrarSimples();
  std::unique_ptr<TnClientDataSet> funcionarios;
  if (p.FLote != 0) {
    funcionarios = ExecutarSQL(kSQLRescisaoColetivaLote, {{"CODIGOEMPRESA", p.FCodigoEmpresa}, {"LOTE", p.FLote}});
  } else {
    const int tipoRescisao = p.Param(kParamColetTipoRescisao).AsInteger();
    const auto selecao = [&](bool comAviso) {
      return ExecutarSQL(MontarSelecaoFuncionarios(p.PegarSQLFuncionarios(), p.GetControlValues(kParamColetEstab),
                                                     p.GetControlValues(kParamColetClassifOrgan),
                                                     p.GetControlValues(kParamColetSindicato),
                                                     p.GetControlValues(kParamColetContratos), tipoRescisao, comAviso),
                           {{"CODIGOEMPRESA", p.FCodigoEmpresa}});
    };
    funcionarios = selecao(false);
    if (!p.FEhResicaoColetivaSimulacao && !IguaisSemCaixa(p.Nome(), kComponenteRescisaoColetivaSimul)) {
      auto comAviso = selecao(true);
      if (!comAviso->IsEmpty()) ListarContratosComAviso(*comAviso, funcionarios->IsEmpty());
    }
  }
  CalcularComplementar(*funcionarios);
  for (int i = 0; i < g.FieldCount(); ++i) g.Fields(i).ReadOnly = false;
  inserir_ = true;
  g.EmptyDataSet();
  p.FListaFuncs.clear();
  p.FPermitirValidacoesBeforePost = false;
  g.DisableControls();
  auto saldos = ExecutarSQL(p.PegarSQLSaldosLote(), {{"CODIGOEMPRESA", p.FCodigoEmpresa}, {"LOTE", p.FLote}});
  progresso.ConfigurarProgressoTotal(funcionarios->RecordCount());
  const TFuncMap& func = PegarMapa<TFuncMap>(*funcionarios);
  funcionarios->First();
  while (!funcionarios->Eof()) {
    progresso.IncProgressoTotal("Carregando Funcionários ...");
    const int contrato = func.CodigoFuncContr->ComoInteger();
    g.Append();
    g.FieldByName("CodigoEmpresa").DefinirValor(p.FCodigoEmpresa);
    g.FieldByName("CodigoFuncContr").DefinirValor(contrato);
    g.FieldByName("Complementar").DefinirValor(static_cast<int>(p.FComplementar));
    if (func.DataAdm) g.FieldByName("DataAdm").DefinirValor(func.DataAdm->Valor());
    if (func.DataOpcaoFGTS) g.FieldByName("DataSaldoFGTS").DefinirValor(func.DataOpcaoFGTS->Valor());
    g.FieldByName("NomeFunc").DefinirValor(
        func.NomeFunc ? func.NomeFunc->Valor()
                      : PegarValorCampo(kSQLNomeFuncionario, "NOMEFUNC", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                        {{"E", p.FCodigoEmpresa}, {"C", contrato}}));
    if (saldos->Locate("CodigoEmpresa;CodigoFuncContr", {TnValor(p.FCodigoEmpresa), TnValor(contrato)})) {
      const TFuncMap& saldo = PegarMapa<TFuncMap>(*saldos);
      if (saldo.SaldoFGTS) g.FieldByName("SaldoFGTS").DefinirValor(saldo.SaldoFGTS->Valor());
      if (saldo.SalFinal) g.FieldByName("Salario").DefinirValor(saldo.SalFinal->Valor());
    }
    PreencherSituacao();
    g.Post();
    funcionarios->Next();
  }
}

}  // namespace corvane
