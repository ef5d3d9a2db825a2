#pragma once
// The GPS calculation: for a range of months it clears the company GPS
// debts earlier runs generated (latest month first), generates them again
// month by month through the company GPS generator (earliest first) with the
// cross compensation of INSS credits after each month, and reports every
// company's outcome to the step control of automated payroll runs.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nTempoDecorrido_U.h"
#include "platform/payroll/debts/nControleImposto_U.h"
#include "platform/payroll/debts/nListaPeriodo_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace payroll {
class IGerarDebitoGPSEmpresa;
}  // namespace payroll

namespace fw {
class TnClientDataSet;
class TnField;
class TnNoMensagem;
}  // namespace fw

namespace corvane {

namespace calculogps {
inline constexpr const char* kDataInicial = "pDataInicial";
inline constexpr const char* kDataFinal = "pDataFinal";
inline constexpr const char* kCalcular = "pCalcular";
inline constexpr const char* kTipoGPS1 = "pTipoGPS1";
inline constexpr const char* kCodigoPerCalculo = "pCodigoPerCalculo";
inline constexpr const char* kCodigoImpostoCompl = "pCodigoImpostoCompl";
inline constexpr const char* kVariacaoImpostoCompl = "pVariacaoImpostoCompl";
inline constexpr const char* kImpostoVenc = "pImpostoVenc";
inline constexpr const char* kGPSRecebIndiv = "pGPSRecebIndiv";
inline constexpr const char* kCompProdRural = "pCompProdRural";
inline constexpr const char* kImprimir = "pImprimir";
inline constexpr const char* kCodigoGrupoProc = "pCodigoGrupoProc";
inline constexpr const char* kCodigoEmpresa = "pCodigoEmpresa";
inline constexpr const char* kCodigoEstab = "pCodigoEstab";
inline constexpr const char* kCodigoFuncContr = "pCodigoFuncContr";
inline constexpr const char* kCodigoTerc = "pCodigoTerc";
inline constexpr const char* kCodigoConfig = "CodigoConfig";

inline constexpr const char* kClasseGeradorEmpresa = "TnRuvDPGerarDebitoGPSEmpresa";
inline constexpr const char* kInstanciaGeradorEmpresa = "DebitoGPSEmpresa";
inline constexpr const char* kClasseLimpezaEmpresa = "TnRuvDPLimparDebitoGPSEmpresa";
inline constexpr const char* kInstanciaLimpezaEmpresa = "LimpaGPSEmpresa";

inline constexpr const char* kMsgImpostoInexistente = "Imposto e/ou Variação inexistente.";
inline constexpr const char* kMsg13Dezembro = "A GPS de 13º Salário deve ser gerado somente no mês de dezembro.";
inline constexpr const char* kMsgPeriodoAgrupador =
    "Período de cálculo informado não pode estar vinculado a um período de cálculo agrupador.";
inline constexpr const char* kMsgPeriodoComplementar =
    "Período de Cálculo informado deve ser Folha Complementar ou Folha Complementar Agrupada.";
inline constexpr const char* kMsgSemPeriodo13 =
    "Não existe o período de cálculo cadastrado com o tipo de cálculo 21 - 13o Salário Integral - Verifique.";
inline constexpr const char* kMsgInterfaceGerador =
    "Interface IGerarDebitoGPSEmpresa não suportada na Classe TnRuvDPGerarDebitoGPSEmpresa";
inline constexpr const char* kMsgNenhumaEmpresa = "Nenhuma empresa encontrada para geração de GPS.";
inline constexpr const char* kMsgCreditosVinculados = "Existem créditos vinculados no período de limpeza. Período ";
inline constexpr const char* kMsgProtocoloBaixado = "Existem Débito vinculado a protocolo já baixado";
inline constexpr const char* kTituloEmpresa = "Geração GPS Empresa";
inline constexpr const char* kTituloValidacao = "Validação Empresa";
inline constexpr const char* kTituloExclusao = "Exclusão dos Períodos Calculados";
inline constexpr const char* kTituloLimpeza = "Limpeza Débitos Período ";
inline constexpr const char* kTituloGeracao = "Geração do Cálculo GPS";
inline constexpr const char* kTituloDebitos = "Geração dos Débitos Período ";
inline constexpr const char* kTituloCompensacao = "Geração GPS Compensação Cruzada";
inline constexpr const char* kTempoDecorrido = "Tempo decorrido: ";
inline constexpr const char* kTextoPatronal =
    "Débitos Não Gerados!\nOpção pelo Cálculo Patronal a partir da competência %s \nA apuração dos débitos de "
    "Contribuição Previdenciária, PIS - Folha de Salários e IRRF deve ser realizada pela rotina 'Apuração dos "
    "Impostos e Contribuições'.";
inline constexpr const char* kPerguntaArredondamento =
    "ATENÇÃO!!!\nNão será realizado arredondamentos, período de cálculo fechado!\nHavendo a necessidade de "
    "arredondamentos proceder com a reabertura do Período!\nDeseja continuar?";

// The GPS kinds of pTipoGPS1 by entry; the headings (value -1) are never checked.
inline constexpr const char* kTiposGPS =
    "Empresa=-1;Folha Normal=1;13º Salário=2;Folha Complementar - Diferença de Salário=10;"
    "Pagamento com Retenção Outras Empresas=11;Pagamento com Retenção Terceiro=3;Recebimentos com Retenção=4;"
    "Reclamatória Trabalhista, Conciliação Prévia ou Dissídio Coletivo=9;Funcionário=-1;Folha Normal=5;"
    "13º Salário=6;Terceiro=-1;Folha Normal=7;13º Salário=8";

// A column of the run's statements read by its units: blank, a zero date
// or 0 for a null; texts trimmed. Apart, so that the panel's names leave
// these short ones out.
namespace campos {
std::string Texto(const fw::TnField& f);
fw::TnData Data(const fw::TnField& f);
int Inteiro(const fw::TnField& f);
// A period as the run's headings write it: "dd/mm/aaaa á dd/mm/aaaa".
std::string TextoPeriodo(const payroll::TPeriodo& p);
}  // namespace campos
}  // namespace calculogps

// A row of the company cursor of the run (an establishment).
struct TnLinhaGPSEmpresa {
  int empresa = 0, estab = 0;
  std::string nomeEstab, apelidoEstab, compensacaoGPS, nomeEmpresa;
  int tipoInscr = 0;
  fw::TnData dataEncerAtiv;
  // The collective agreement of the row (the agreement run's cursor only).
  int codigoPerCalculo = 0, seq = 0, codigoSindDissidio = 0;
  fw::TnData dataHomologacao, competIni, menorCompet;
  std::string descricao, codigoImposto, variacaoImposto;
};
// Columns 0 to 7 of the company cursor's statements at the current row.
TnLinhaGPSEmpresa LerLinhaGPSEmpresa(fw::TnClientDataSet& ds);
// A row of the companies under cross compensation.
struct TnLinhaCompCruzada {
  int empresa = 0;
  std::string nomeEstab, apelidoEstab;
  fw::TnData dataCompensacaoCruzada;
};
// A company without the 13th-salary integral period.
struct TnEmpresaSemPeriodo13 {
  int empresa = 0;
  std::string nome;
};

class TnruvDPCalculoGPS : public report::TnDMPowerParam {
 public:
  TnruvDPCalculoGPS();
  ~TnruvDPCalculoGPS() override;

  void CriarParametros() override;
  void DataModuleCreate() override;
  void Refresh() override;
  void ValidarDado() override;
  void AntesExecutareAbrirTransacao() override;
  void Executar() override;
  void ParamChange(const report::TnpqParamItem& item) override;
  // Once the panel is built: the tax control and the items the checked kinds
  // switch on.
  void DepoisConfigurar();

  // The check list after the person checked or unchecked the entry at
  // `selecionado`: the exclusive choices and the items they switch.
  void CheckListBoxClickCheck(int selecionado);
  // The checked entries by index ("1;2" -> entries 1 and 2).
  bool EntradaMarcada(std::size_t indice) const;
  // The period lookup's filter after the framework built it (alias T_T).
  void DoDepoisCriarFiltro(std::string& filtro) const;

  // The state ValidarDado read.
  fw::TnData DataInicial() const { return FDataInicial; }
  fw::TnData DataFinal() const { return FDataFinal; }
  const std::string& TipoGPS() const { return FTipoGPS; }
  const std::string& CodigoGrupoProc() const { return FCodigoGrupoProc; }
  const std::string& CodigoEmpresa() const { return FCodigoEmpresa; }
  const std::string& CodigoEstab() const { return FCodigoEstab; }
  const std::string& CodigoFuncContr() const { return FCodigoFuncContr; }
  const std::string& CodigoTerc() const { return FCodigoTerc; }
  const std::string& Calcular() const { return FCalcular; }
  const std::string& Empresas() const { return FEmpresas; }
  const std::string& ChaveDebitos() const { return FChaveDebitos; }

  // Printing after the run (nruvDPCalculoGPSImpressao_U.cpp).
  void DepoisExecutareFecharTransacao() override;

  // What the runs of the workers, third parties and agreements
  // (nGeracaoGPSFuncTerc_U, nGPSDissidio_U) call back. A company's failure:
  // the error line under its node, the nodes given marked failed, and the
  // step's status 3 with the text.
  void FalhaEmpresa(int empresa, const std::string& texto, fw::TnNoMensagem* item,
                    std::initializer_list<fw::TnNoMensagem*> titulos);
  // The generator's debt keys added to the run's (ChaveDebitos).
  void AcumularChavesDebito(report::TnDMPowerParam& gerador);
  // Kinds exactly "9" while the panel keeps the normal payroll checked.
  bool EmDissidio() const;

 private:
  void HabilitarImpostoComplementar(bool ligado);
  void CarregarPeriodoSelecao();
  void AplicarCalcular();
  void AplicarRegraDezembro();
  void DesmarcarEntradas(std::initializer_list<std::size_t> indices);
  bool ConfirmarArredondamento();
  fw::TnData PegarCompetenciaArredondamento(int empresa) const;
  int PegarIndicativoApuracao() const;
  void ValidarPeriodoComplementar() const;
  bool Escolhido(int tipo) const;
  bool SoDissidio() const;

  // The run.
  bool UsaCalculoPatronal(int empresa, bool exibir) const;
  void VerificarPeriodoCalculoEmpresa();
  bool SemPeriodo13(int empresa) const;
  void GerarGPSEmpresa();
  void PassarParametrosGerador(report::TnDMPowerParam& gerador);
  void ValidarEmpresas(report::TnDMPowerParam& gerador, payroll::IGerarDebitoGPSEmpresa& interface);
  void LimparDebitosEmpresa(payroll::IGerarDebitoGPSEmpresa& interface, bool periodoDaLinha);
  void LimparEmpresa(payroll::IGerarDebitoGPSEmpresa& interface, payroll::TPeriodo& periodo, const TnLinhaGPSEmpresa& linha,
                     fw::TnNoMensagem* titulo, std::string& bloqueio, bool& limpou, bool periodoDaLinha);
  void CarregarCursores();
  void GerarDebitosEmpresa(report::TnDMPowerParam& gerador, payroll::IGerarDebitoGPSEmpresa& interface);
  void GerarCompensacaoCruzada(payroll::IGerarDebitoGPSEmpresa& interface, fw::TnData inicio, fw::TnData fim);
  void QualificarMultivinculos(fw::TnData compet, int empresa);
  void ExecutarEtapas();
  void FecharEtapa(const std::string* falha);

  // The collective-agreement run (its rules: gpsdissidio, nGPSDissidio_U).
  void GerarGPSDissidio();
  void GerarDebitosDissidio(report::TnDMPowerParam& gerador, payroll::IGerarDebitoGPSEmpresa& interface);
  // The company generator by its class name, filled from the panel.
  std::unique_ptr<report::TnSubProcesso> CriarGeradorEmpresa(payroll::IGerarDebitoGPSEmpresa*& interface);
  // The generator's run for one establishment and period, after `antes`.
  void GerarDebitoEmpresa(report::TnDMPowerParam& gerador, payroll::IGerarDebitoGPSEmpresa& interface, const TnLinhaGPSEmpresa& l,
                          fw::TnNoMensagem* item, const payroll::TPeriodo& periodo, const std::function<void()>& antes);
  // Printing after the run: the GPS report or the bar-code emission of the
  // run's debts, and the contribution-calculation page.
  void ImprimirDepoisCalculo();

  std::unique_ptr<payroll::TnControleImposto> FControleImposto;
  std::unique_ptr<std::vector<TnEmpresaSemPeriodo13>> FCurEmpresasSemPeriodo13Integral;
  int FImprimir = 0;
  std::string FChaveDebitos;
  std::string FEmpresas;
  std::string FCodigoGrupoProc, FCodigoEmpresa, FCodigoEstab;
  fw::TnData FDataFinal, FDataInicial;
  std::string FTipoGPS;
  int FGPSRecebIndiv = 0;
  std::string FCalcular;
  std::string FCodigoFuncContr, FCodigoTerc;
  bool FCompProdRural = false;
  bool FPodeArredondarValores = false;
  std::vector<TnLinhaGPSEmpresa> FcurGPSEmpresa;
  std::vector<TnLinhaCompCruzada> FcurGPSEmpCruzada;
  fw::TnNoMensagem* FProcessoItem = nullptr;
  std::unique_ptr<payroll::TListaPeriodo> FListaPeriodo;

  // The checked entries before the latest change of pTipoGPS1.
  std::string marcadosAntes_;
  bool aplicandoLista_ = false;
  // The companies whose month was generated, and those that failed, in the run.
  std::set<int> concluidas_, falhas_;
  bool executou_ = false;
  fw::TnTempoDecorrido tempo_;
};

}  // namespace corvane
