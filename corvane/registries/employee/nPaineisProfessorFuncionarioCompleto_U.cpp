#include "nPaineisProfessorFuncionarioCompleto_U.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kClasseContratoProfGrava = "TnRuvDMFuncContratoProf";
constexpr const char* kClasseEscalaProfDetGrava = "TnRuvDMFuncEscalaProfDet";
constexpr const char* kSufixoGravaProfessor = "_Grava";

struct TnPainelProfessor {
  const char* classe;
  const char* titulo;
  const char* classeGrava;
  bool carimbo;  // the contract rows' status, origin and audit stamp
  bool escala;   // schedule lines: their schedule (FUNCESCALAPROF) is written too
};
constexpr TnPainelProfessor kPaineisProfessor[] = {
    {kClasseContratoProfINS, "Contrato Professores", kClasseContratoProfGrava, true, false},
    {kClasseEscalaProfDetINS, "Escala de Professores Detalhamento", kClasseEscalaProfDetGrava, false, true}};

// The schedule a line belongs to, unless the contract has it already.
void GravarEscalaDaLinha(const TnClientDataSet& linha, int codigoEmpresa, int codigoFuncContr) {
  const TnParametros p{{"E", static_cast<std::int16_t>(codigoEmpresa)},
                       {"C", codigoFuncContr},
                       {"D", linha.FieldByName("DATAINICIAL").Valor()}};
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  if (!conexao
           .Abrir("SELECT 1 FROM FUNCESCALAPROF WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND "
                  "DATAINICIAL = :D",
                  p, 1)
           ->IsEmpty())
    return;
  conexao.Executar("INSERT INTO FUNCESCALAPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL) VALUES (:E, :C, :D)", p);
}

// The panel's open instance under the registration, if any.
TnDMClientDataSet* PainelAberto(TnDMClientDataSet& registro, std::string_view classe) {
  for (TnDM* dm : InstanciasDM(registro.Contexto()).InstanciasAbertas()) {
    auto* painel = dynamic_cast<TnDMClientDataSet*>(dm);
    if (painel && painel->DmMaster() == &registro && IguaisSemCaixa(painel->NomeClasse(), classe) &&
        painel->Sufixo() == kSufixoPainelProfessor)
      return painel;
  }
  return nullptr;
}

// Copies one typed row into the writing instance and applies it.
void GravarLinhaProfessor(const TnClientDataSet& origem, TnDMClientDataSet& grava, const TnPainelProfessor& painel,
                          int codigoEmpresa, int codigoFuncContr) {
  TnClientDataSet& destino = grava.nClientDataSet();
  destino.Append();
  destino.FieldByName("CODIGOEMPRESA").DefinirValor(static_cast<std::int16_t>(codigoEmpresa));
  destino.FieldByName("CODIGOFUNCCONTR").DefinirValor(codigoFuncContr);
  TnField* status = painel.carimbo ? destino.FindField("STATUS") : nullptr;
  const bool statusSomenteLeitura = status && status->ReadOnly;
  if (status) status->ReadOnly = false;
  for (int i = 0; i < origem.FieldCount(); ++i) {
    const TnField& campo = origem.Fields(i);
    if (campo.FieldKind() == TnFieldKind::fkCalculated) continue;
    if (IguaisSemCaixa(campo.Nome(), "CODIGOEMPRESA") || IguaisSemCaixa(campo.Nome(), "CODIGOFUNCCONTR")) continue;
    if (TnField* alvo = destino.FindField(campo.Nome())) alvo->DefinirValor(campo.Valor());
  }
  if (status) status->ReadOnly = statusSomenteLeitura;
  if (painel.carimbo) {
    destino.FieldByName("ORIGEMDADO").DefinirValor(std::int16_t{2});
    destino.FieldByName("CODIGOUSUARIO").DefinirValor(static_cast<std::int16_t>(PegarCodigoUsuario()));
    destino.FieldByName("DATAHORALCTO").DefinirValor(TnDataHora::Agora());
  }
  grava.Gravar();
}

}  // namespace

void DeclararPaineisProfessor(TnDMClientDataSet& registro) {
  for (const TnPainelProfessor& p : kPaineisProfessor)
    if (nFindClass(p.classe))
      registro.AddInfoDetalhe({.classe = p.classe,
                               .camposMestre = "CODIGOEMPRESA;CODIGOFUNCCONTR;DataAdm",
                               .camposDetalhe = "CODIGOEMPRESA;CODIGOFUNCCONTR;DataInicial",
                               .nome = kSufixoPainelProfessor,
                               .titulo = p.titulo});
}

bool EhPainelProfessor(const TnInfoDetalhe& info) {
  for (const TnPainelProfessor& p : kPaineisProfessor)
    if (IguaisSemCaixa(info.classe, p.classe)) return true;
  return false;
}

bool PaineisProfessorVisiveis(const TnDMClientDataSet& registro) {
  if (!registro.TemContexto()) return false;
  const std::optional<TnDecimal> calculaProfessor =
      TnDecimal::Ler(ApararEspacos(registro.Contexto().PegarValorExternalVar("gUTILCALCPROF")));
  if (!calculaProfessor || calculaProfessor->EhZero()) return false;
  const TnClientDataSet& ds = registro.nClientDataSet();
  if (!ds.Active()) return false;
  const TnField& forma = ds.FieldByName("FORMACALCULO");
  return !forma.EhNulo() && forma.ComoInteger() > 1;
}

void PrepararPainelProfessor(TnDMClientDataSet& painel) {
  if (!IguaisSemCaixa(painel.NomeClasse(), kClasseContratoProfINS)) return;
  painel.GetDefinicao("DATAFINAL").SetVisible(false);
  std::vector<std::string> outras;
  for (TnAction& acao : painel.ActionsDataSet()) {
    const std::string& nome = acao.Nome();
    if (nome != "actDataSetInsert" && nome != "actDataSetDelete" && nome != "actDataSetEdit" &&
        nome != "actDataSetCancel" && nome != "actDataSetPost")
      outras.push_back(nome);
  }
  HabilitaDesabilitaActions(painel.ActionsDataSet(), outras, false);
}

void LiberarPaineisProfessorOcultos(TnDMClientDataSet& registro) {
  if (PaineisProfessorVisiveis(registro)) return;
  for (const TnPainelProfessor& p : kPaineisProfessor)
    if (TnDMClientDataSet* painel = PainelAberto(registro, p.classe)) {
      if (painel->nClientDataSet().State() != TnDataSetState::dsBrowse) painel->nClientDataSet().Cancel();
      InstanciasDM(registro.Contexto()).DestruirDMDefinitivo(p.classe, painel->Nome());
    }
}

void GravarPaineisProfessor(TnDMClientDataSet& registro, int codigoEmpresa, int codigoFuncContr) {
  for (const TnPainelProfessor& p : kPaineisProfessor) {
    TnDMClientDataSet* painel = PainelAberto(registro, p.classe);
    if (!painel) continue;
    TnClientDataSet& linhas = painel->nClientDataSet();
    linhas.CheckBrowseMode();
    if (linhas.IsEmpty()) continue;
    TnInstanciasDM& instancias = InstanciasDM(registro.Contexto());
    auto& grava = dynamic_cast<TnDMClientDataSet&>(instancias.CriarDM(p.classeGrava, nullptr, kSufixoGravaProfessor));
    try {
      for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        if (p.escala) GravarEscalaDaLinha(linhas, codigoEmpresa, codigoFuncContr);
        GravarLinhaProfessor(linhas, grava, p, codigoEmpresa, codigoFuncContr);
      }
    } catch (...) {
      if (grava.nClientDataSet().State() != TnDataSetState::dsBrowse) grava.nClientDataSet().Cancel();
      instancias.DestruirDM(&grava);
      throw;
    }
    instancias.DestruirDM(&grava);
    linhas.CancelUpdates();
  }
}

void AtualizarModulosProfessor(int codigoEmpresa) {
  TnInstanciasDM& instancias = InstanciasDM(TnContextoHost::Atual());
  for (const char* classe : {"TnRuvDMFuncContratoProf", "TnRuvDCFuncContratoProf", "TnRuvDMFuncEscalaProfDet",
                             "TnRuvDCFuncEscalaProfDet"})
    instancias.AtualizarDM(classe, {}, codigoEmpresa);
}

}  // namespace corvane
