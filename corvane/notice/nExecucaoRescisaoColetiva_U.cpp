#include "nExecucaoRescisaoColetiva_U.h"

#include <charconv>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "nDadosRescisaoColet_U.h"
#include "nRuvDMAvisoPrevRescColet_U.h"
#include "nRuvDPRescisaoColetivaBase_U.h"
#include "nScrollBoxGridNotif_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nControleConexao_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "platform/payroll/engine/nDadosRescisao_U.h"
#include "platform/payroll/engine/nOrdenarEventos_U.h"
#include "platform/payroll/rules/nRegrasRescisaoColetiva_U.h"
#include "corvane/terminations/nRuvDMRescisaoMovim_U.h"
#include "corvane/terminations/nRuvDMRescisao_U.h"
#include "corvane/terminations/nEfeitosRescisao_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr const char* kSufixoGravar = "_Gravar";
constexpr const char* kClasseRescisaoGravar = "TnRuvDMRescisao";

// Each worker's own: his key, the notice days the rules give him, his
// balance and final salary from the FGTS page.
constexpr const char* kCamposDoFuncionario[] = {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DIASAVINDEN",
                                                "DIASAVREAV",    "SALDOFGTS",       "SALFINAL"};

bool CampoDoFuncionario(const std::string& nome) {
  for (const char* c : kCamposDoFuncionario)
    if (IguaisSemCaixa(nome, c)) return true;
  return false;
}

// The open instances that show what a run writes.
constexpr const char* kClassesAtualizadas[] = {
    "TnRuvDMRescisao",         "TnRuvDCRescisao",         "TnRuvDMRescisaoMovim",
    "TnRuvDCRescisaoMovim",    "TnRuvDMAvisoPrevRescColet", "TnRuvDCAvisoPrevRescColet",
    "TnRuvDMAvisoPrevRescColetFunc", "TnRuvDCAvisoPrevRescColetFunc", "TnRuvDMRescisaoOut",
    "TnRuvDMReciboFeriasResc", "TnRuvDCReciboFeriasResc", "TnRuvDMRescisaoEvento",
    "TnRuvDCRescisaoEvento"};

}  // namespace

std::string TextoFuncionarioNaoEncontradoRescisao(int contrato, const std::string& nome) {
  return "Funcionário " + std::to_string(contrato) + " " + nome +
         " Não encontrado para alteração. Verifique o período no filtro do F7.";
}

// ---------------------------------------------------------------- the run

void TnExecucaoRescisaoColetiva::Executar() {
  TnRuvDPRescisaoColetivaBase& p = processo_;
  {
    payroll::TnOrdenarEventos ordenar(p.Contexto().Conexao());
    ordenar.Processar();
  }
  TnContextoHost& contexto = p.Contexto();
  const bool controleAntes = ControleConexaoLigado(contexto);
  ControleConexao(contexto, false);
  TnDMConexao& con = contexto.Conexao();
  TnPaginaWizard* pagina = p.PaginaExecucao();
  con.StartTransaction(1);
  try {
    // Whether the month's normal payroll is calculated again is read before
    // the terminations change the contracts' periods.
    const std::optional<TnData> folhaNormal =
        p.FEhResicaoColetivaSimulacao || p.FTipoRescisao != 1
            ? std::nullopt
            : CompetenciaFolhaNormalARecalcular(p.FCodigoEmpresa, p.FDataRescisao, p.FFuncs);
    p.AdicionarResumo("Gerando Rescisão para...", TnCorResumo::Padrao, true);
    GravarRescisoes();
    p.AdicionarResumo(p.PegarDescricaoProcesso() + " Gravada com sucesso", TnCorResumo::Verde, true);
    p.AdicionarResumo("");
    p.AdicionarResumo("Calculando Rescisão...", TnCorResumo::Padrao, true);
    CalcularRescisoes();
    if (folhaNormal) RecalcularFolhaNormal(*folhaNormal);
    if (pagina) {
      pagina->SetHabilitado(TnBotaoWizard::Next, true);
      pagina->SetHabilitado(TnBotaoWizard::Finish, true);
      pagina->SetHabilitado(TnBotaoWizard::Back, false);
    }
    p.FFinalizou = !p.FExibirNotificacoes && !p.FExibirRelatorio && !p.FExibirTermoRescisorioSimulacao &&
                 !p.FExibirDemonstRescisao;
    p.DepoisExecutar();
    p.AdicionarResumo(p.PegarDescricaoProcesso() + " Calculada com sucesso", TnCorResumo::Verde, true);
  } catch (const std::exception& e) {
    if (con.InTransaction(1)) con.RollBack(1);
    if (pagina) {
      pagina->SetHabilitado(TnBotaoWizard::Next, false);
      pagina->SetHabilitado(TnBotaoWizard::Finish, false);
      pagina->SetHabilitado(TnBotaoWizard::Back, true);
    }
    p.FFinalizou = false;
    p.AdicionarResumo("");
    p.Resumo().Adicionar(p.PegarDescricaoProcesso() + " Abortada! Verifique.", TnCorResumo::Vermelho, true, true);
    p.AdicionarResumo("Motivo:", TnCorResumo::Padrao, true);
    p.AdicionarResumo(e.what());
  }
  for (const char* classe : kClassesAtualizadas) try {
      AtualizarDM(classe, "", p.FCodigoEmpresa);
    } catch (...) {
    }
  ControleConexao(contexto, controleAntes);
}

// ---------------------------------------------------------------- saving

void TnExecucaoRescisaoColetiva::GravarRescisoes() {
  TnRuvDPRescisaoColetivaBase& p = processo_;
  TnInstanciasDM& instancias = InstanciasDM(p.Contexto());
  auto* dm = dynamic_cast<TnRuvDMRescisao*>(
      &instancias.PrepararDM(kClasseRescisaoGravar, std::string(p.Nome()) + kSufixoGravar));
  if (!dm) throw std::logic_error("O módulo de rescisões não foi aberto");
  TnFraProgresso progresso;
  struct TnFinal {
    TnInstanciasDM& instancias;
    TnRuvDMRescisao* dm;
    TnFraProgresso& progresso;
    ~TnFinal() {
      progresso.Fechar();
      try {
        instancias.DestruirDMDefinitivo(kClasseRescisaoGravar, dm->Nome());
      } catch (...) {
      }
    }
  } final{instancias, dm, progresso};
  // The instance holds the terminations of the run only (none yet for a new normal run).
  TnParametros parametros;
  parametros.Adicionar("E", p.FCodigoEmpresa);
  parametros.Adicionar("C", static_cast<int>(p.FComplementar));
  dm->AbrirComSQL("SELECT T.* FROM RESCISAO T WHERE T.CODIGOEMPRESA = :E AND T.COMPLEMENTAR = :C" +
                      FilterInterval("T.CODIGOFUNCCONTR", p.FFuncs) +
                      " ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR",
                  parametros);
  dm->SetColetivo(TnTipoColetivo::tnColetivoIndividual);
  dm->SetEhSimulacao(false);
  TnClientDataSet& ds = dm->nClientDataSet();
  const TnClientDataSet& comum = p.ModuloRescisao()->nClientDataSet();
  TnClientDataSet& grade = p.nClientDataSet();
  p.AdicionarResumo((p.FTipo == 1 ? "Inserindo " : "Atualizando ") + p.PegarDescricaoProcesso() + " (Total " +
                  std::to_string(grade.RecordCount()) + " Registros)");
  progresso.MostrarSimples();
  progresso.ConfigurarProgressoTotal(grade.RecordCount());
  const TnData inicioMesResc = p.FDataRescisao.InicioDoMes();
  const bool incluir = p.FTipo == 1 || p.SempreIncluirRescisao();
  bool falhou = false;
  for (grade.First(); !grade.Eof(); grade.Next()) {
    const int empresa = grade.FieldByName("CodigoEmpresa").ComoInteger();
    const int contrato = grade.FieldByName("CodigoFuncContr").ComoInteger();
    const std::string nome = grade.FieldByName("NomeFunc").ComoString();
    const std::string quem = std::to_string(contrato) + " " + nome;
    progresso.IncProgressoTotal(quem);
    const TnField& adm = grade.FieldByName("DataAdm");
    const bool admitidoNoMes = !adm.EhNulo() && adm.ComoData().InicioDoMes() == inicioMesResc;
    try {
      if (incluir) {
        ds.Append();
      } else {
        if (!ds.Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", {TnValor(empresa), TnValor(contrato)}))
          throw std::runtime_error(TextoFuncionarioNaoEncontradoRescisao(contrato, nome));
        ds.Edit();
      }
      TnField& campoContrato = ds.FieldByName("CODIGOFUNCCONTR");
      ds.FieldByName("CODIGOEMPRESA").DefinirValor(TnValor(empresa));
      campoContrato.DefinirValor(TnValor(contrato));
      // Only what differs is set: an edited termination whose notice kind
      // stays asks nothing.
      const auto definir = [&ds](const char* campo, const TnValor& valor) {
        TnField& f = ds.FieldByName(campo);
        if (f.Valor() != valor) f.DefinirValor(valor);
      };
      for (const char* campo : {"AVISOPREVIO", "CODIGOCAUSA", "DATARESC", "DATAAVPREVIO"})
        definir(campo, comum.FieldByName(campo).Valor());
      definir("SALDOFGTS", grade.FieldByName("SaldoFGTS").Valor());
      definir("SALFINAL", grade.FieldByName("Salario").Valor());
      for (const char* campo : {"DIASAVISOTRAB", "DIASTRAB"}) definir(campo, comum.FieldByName(campo).Valor());
      dm->ConfigurarCampo(&campoContrato);
      dm->AjustarCamposAvisoPrevio(false);
      dm->ConfiguraAvisoPrevio(&campoContrato);
      // The common data, field by field (the key by name: it need not lead the row).
      for (int i = 0; i < ds.FieldCount(); ++i) {
        TnField& campo = ds.Fields(i);
        if (campo.Calculado() || CampoDoFuncionario(campo.Nome())) continue;
        TnValor valor;
        if (admitidoNoMes && IguaisSemCaixa(campo.Nome(), "DIASTRAB")) {
          valor = TnValor(p.FDataRescisao.Dias() - adm.ComoData().Dias() + 1);
        } else {
          const TnField* origem = comum.FindField(campo.Nome());
          if (!origem || origem->Calculado()) continue;
          valor = origem->Valor();
        }
        if (campo.Valor() != valor) campo.DefinirValor(valor);
      }
      ds.Post();
      if (ds.ApplyUpdates(-1) > 0) {
        const std::string erro = dm->nProvider().UltimoErro();
        throw std::runtime_error(erro.empty() ? "Erro ao gravar a rescisão." : erro);
      }
      p.AdicionarResumo("ok - " + quem);
    } catch (const std::exception& e) {
      // Nothing of this worker stays for the next one.
      if (ds.EmEdicao()) ds.Cancel();
      if (ds.ChangeCount() > 0) ds.CancelUpdates();
      p.AdicionarResumo("Erro - Funcionário " + quem);
      p.AdicionarResumo(std::string("* Causa: ") + e.what());
      falhou = true;
    }
  }
  progresso.Fechar();
  if (falhou) throw std::runtime_error("Gravação com Erros.");

  // The pay items typed on the movement page.
  progresso.MostrarSimples();
  progresso.MostrarTexto("Gravando Eventos do Movimento Rescisão Coletiva)");
  if (p.ModuloMovimento()) {
    TnClientDataSet& movim = p.ModuloMovimento()->nClientDataSet();
    if (movim.EmEdicao()) movim.Cancel();
    // Every worker's items, whichever worker the grid shows last.
    if (movim.ChangeCount() > 0 && movim.ApplyUpdates(-1) > 0)
      throw std::runtime_error("Erro ao Gravar os Eventos do Movimento.");
  }
  // The workers with typed pay items: their termination follows them.
  for (grade.First(); !grade.Eof(); grade.Next()) {
    const int empresa = grade.FieldByName("CodigoEmpresa").ComoInteger();
    const int contrato = grade.FieldByName("CodigoFuncContr").ComoInteger();
    if (!ds.Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", {TnValor(empresa), TnValor(contrato)})) continue;
    dm->FAlterouMovim = PegarTemRegistro("RESCISAOMOVIM", "CODIGOFUNCCONTR",
                                         "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND COMPLEMENTAR = :S",
                                         {{"E", empresa}, {"C", contrato}, {"S", static_cast<int>(p.FComplementar)}});
    if (dm->FAlterouMovim) dm->Efeitos().AjustaRescisao(TnUpdateKind::ukModify);
  }
  grade.Last();
}

// ---------------------------------------------------------------- calculating

void TnExecucaoRescisaoColetiva::CalcularRescisoes() {
  TnRuvDPRescisaoColetivaBase& p = processo_;
  TnClientDataSet& grade = p.nClientDataSet();
  const TnClientDataSet& comum = p.ModuloRescisao()->nClientDataSet();
  const int empresa = grade.FieldByName("CodigoEmpresa").ComoInteger();
  const int contrato = grade.FieldByName("CodigoFuncContr").ComoInteger();
  int periodo = comum.FieldByName("CODIGOPERCALCULO").EhNulo() ? 0 : comum.FieldByName("CODIGOPERCALCULO").ComoInteger();
  if (periodo <= 0) {
    const std::string ativo = std::string(ApararEspacos(PegarValorExternalVar("gCodigoPerCalculo")));
    if (const auto [fim, erro] = std::from_chars(ativo.data(), ativo.data() + ativo.size(), periodo);
        erro != std::errc() || fim != ativo.data() + ativo.size())
      periodo = 0;
  }
  payroll::TDadosRescisao dados;
  dados.Configurar(empresa, contrato, p.FAvisoPrevio, periodo, comum.FieldByName("TIPORESCISAO").ComoInteger(),
                   p.FDataRescisao, false);
  if (p.FTipoRescisao > 1 && p.FDataRescisao.Mes() != p.FDataPgtoResc.Mes() &&
      !PegarTemRegistro("PERIODOCALCULO", "CODIGOPERCALCULO", "CODIGOEMPRESA = :E AND DATAINICIALFOLHA = :D",
                        {{"E", empresa}, {"D", p.FDataRescisao.InicioDoMes()}}))
    throw std::runtime_error(
        "Não é possível calcular a Rescisão Complementar até que o cálculo do período da Rescisão Normal seja "
        "efetuado.");
  dados.CriarCalculo();
  payroll::TCalculoFolha calculo;
  calculo.CodigoTipoCalc = p.FTipoRescisao == 1 ? 60 : 61;
  calculo.Competencia = p.FDataRescisao.InicioDoMes();
  calculo.DataInicial = p.FDataInicialCalc.EhZero() ? p.FDataRescisao : p.FDataInicialCalc;
  calculo.DataFinal = p.FDataRescisao;
  calculo.DataPgto = calculo.DataPgtoCalculo = p.FDataPgtoResc;
  calculo.Empresas = std::to_string(empresa);
  calculo.Contratos = p.FFuncs;
  calculo.IndicadorRescisao = p.FCompetRescIgualFechMes;
  calculo.Complementar = p.FComplementar;
  calculo.TipoRescisao = p.FTipoRescisao;
  calculo.IntegrarMensal = false;
  calculo.Descricao = "Rescisão Coletiva";
  calculo.IndicadorA = calculo.IndicadorB = true;
  calculo.IndicadorC = false;
  calculo.ValorA = 0;
  if (p.FExibirNotificacoes && p.Notificacoes()) calculo.DefinirNotificacoes(&p.Notificacoes()->GerenteNotificacao());
  calculo.ExecutarCalculo(p.Contexto().Conexao(), p.FEhResicaoColetivaSimulacao ? payroll::TnIntegrando::inRescisaoPeloAviso
                                                                           : payroll::TnIntegrando::inRecibo);
  if (const std::string avisos = calculo.Avisos().ObterMensagensEmString(); !avisos.empty()) p.AdicionarResumo(avisos);
  if (!p.ModoTeste()) {
    const std::vector<std::string> pensao = payroll::AvisoPensaoJudicial(
        payroll::ContarMovimentosPensaoJudicial(empresa, p.FFuncs, p.FDataRescisao));
    for (std::size_t i = 0; i < pensao.size(); ++i) p.AdicionarResumo(pensao[i], TnCorResumo::Azul, i == 0);
  }
}

// The month's normal payroll of these contracts must no longer pay what
// their terminations pay: calculated again in the run's transaction. A
// simulation leaves it alone (its run is rolled back).
void TnExecucaoRescisaoColetiva::RecalcularFolhaNormal(TnData compet) {
  TnRuvDPRescisaoColetivaBase& p = processo_;
  p.AdicionarResumo(RecalcularFolhaNormalColetiva(
      p.FCodigoEmpresa, compet, p.FFuncs,
      [&p] { p.AdicionarResumo(kTituloCalculoNormalColet, TnCorResumo::Padrao, true); }));
}

// ---------------------------------------------------------------- the batch

void TnExecucaoRescisaoColetiva::GerarLote(int origem, int estado) {
  TnRuvDPRescisaoColetivaBase& p = processo_;
  TnNovoLoteColetivo lote{.empresa = p.FCodigoEmpresa,
                          .origem = origem,
                          .estado = estado,
                          .dataResc = p.FDataRescisao,
                          .dataPgtoResc = TnValor(p.FDataPgtoResc),
                          .contratos = {}};
  TnClientDataSet& grade = p.nClientDataSet();
  for (grade.First(); !grade.Eof(); grade.Next()) lote.contratos.push_back(grade.FieldByName("CodigoFuncContr").ComoInteger());
  grade.First();
  p.FLote = GravarNovoLoteColetivo(p.Contexto().Conexao(), lote);
}

void TnExecucaoRescisaoColetiva::AtualizarLote(int estado) {
  TnRuvDPRescisaoColetivaBase& p = processo_;
  p.Contexto().Conexao().Executar(
      "UPDATE AVISOPREVRESCCOLET SET ESTADO = :S, DATARESC = :R, DATAPGTORESC = :P WHERE CODIGOEMPRESA = :E AND "
      "LOTEAVPREVRESCCOLET = :L",
      {{"S", estado}, {"R", p.FDataRescisao}, {"P", p.FDataPgtoResc}, {"E", p.FCodigoEmpresa}, {"L", p.FLote}});
}

}  // namespace corvane
