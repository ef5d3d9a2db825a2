#include "nTesteModulo_U.h"

#include <algorithm>
#include <stdexcept>

#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nDMSelecao_U.h"
#include "nLinhaMinimaTeste_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw::teste {

namespace {

// The package list of the library this program links, up to and including
// the unit named ("" all of it).
TnPacote PacoteAte(std::string_view ultima) {
  const TnPacote& pacote = *nPacoteInfo();
  if (ultima.empty()) return pacote;
  const auto unidade = std::find_if(pacote.unidades.begin(), pacote.unidades.end(),
                                    [&](const TnUnidade& u) { return IguaisSemCaixa(u.nome, ultima); });
  if (unidade == pacote.unidades.end())
    throw std::invalid_argument("Unidade fora do pacote " + std::string(pacote.nome) + ": " + std::string(ultima));
  return {pacote.nome, pacote.unidades.first(static_cast<std::size_t>(unidade - pacote.unidades.begin()) + 1)};
}

}  // namespace

std::string ErroDoCampo(const EnField& e) { return e.NomeCampo() + ": " + e.what(); }

void TnTesteModulo::SetUp() {
  TnTesteBanco::SetUp();
  if (IsSkipped()) return;
  Contexto().DefinirUsuario(1, "teste");
  const std::vector<std::string> antes = ClassesRegistradas();
  execucao_ = std::make_unique<TnExecucaoPacote>(PacoteAte(UltimaUnidade()));
  execucao_->Iniciar();
  // A process's form is no module of its own: its process opens it.
  for (const std::string& classe : ClassesRegistradas())
    if (std::find(antes.begin(), antes.end(), classe) == antes.end() &&
        nFindClass(classe)->PegarTipoObjeto() != kTipoClasseFormulario)
      classesDoPacote_.push_back(classe);
}

void TnTesteModulo::TearDown() {
  roteiro_.reset();
  // The open modules and the selection end with the context, before their classes go.
  TnTesteBanco::TearDown();
  if (execucao_) {
    EXPECT_EQ(execucao_->Encerrar(), std::vector<std::string>{});
  }
  execucao_.reset();
}

void TnTesteModulo::Digitar(TnDMClientDataSet& dm, const TnParesCampo& campos) {
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
  ds.Post();
}

void TnTesteModulo::SelecionarParaAsClasses() {
  // A library without the selection class (it is the other one's) gets the
  // demo company as the selection would publish it.
  if (SelecaoAtiva(Contexto())) {
    SelecionarDemo();
  } else {
    Contexto().SetarValorExternalVar("gCodigoEmpresa", std::to_string(kEmpresaDemo));
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", std::to_string(kEmpresaDemo));
  }
}

// A lookup twin is read row by row, as a picker lists it: each row's field
// rules run on what the twin's statement carries.
void TnTesteModulo::PercorrerSeConsulta(TnDM& dm) {
  auto* consulta = dynamic_cast<TnDMClientDataSet*>(&dm);
  if (!consulta || consulta->PegarTipoObjeto() != 2) return;
  TnClientDataSet& ds = consulta->nClientDataSet();
  for (ds.First(); !ds.Eof(); ds.Next()) {
  }
}

void TnTesteModulo::AbrirEFecharCadaClasse() {
  SelecionarParaAsClasses();
  TnInstanciasDM& instancias = InstanciasDM(Contexto());
  for (const std::string& classe : classesDoPacote_) {
    SCOPED_TRACE(classe);
    EXPECT_EQ(Erro([&] { PercorrerSeConsulta(instancias.CriarDM(classe)); }), "");
    EXPECT_EQ(Erro([&] { instancias.DestruirDMDefinitivo(classe); }), "");
    EXPECT_EQ(instancias.InstanciasAbertas().size(), 0u) << "left open by " << classe;
  }
}

std::vector<std::string> TnTesteModulo::CamposComNomeCru() {
  SelecionarParaAsClasses();
  TnInstanciasDM& instancias = InstanciasDM(Contexto());
  std::vector<std::string> crus;
  for (const std::string& classe : classesDoPacote_) {
    auto* dm = dynamic_cast<TnDMClientDataSet*>(&instancias.CriarDM(classe));
    TnClientDataSet* ds = dm ? &dm->nClientDataSet() : nullptr;
    for (int i = 0; ds && i < ds->FieldCount(); ++i) {
      const TnField& f = ds->Fields(i);
      const bool oculto = dm->TemDefinicao(f.Nome()) && dm->GetDefinicao(f.Nome()).Oculto();
      if (!oculto && f.Visible && f.Rotulo() == f.Nome()) crus.push_back(classe + "." + f.Nome());
    }
    instancias.DestruirDMDefinitivo(classe);
  }
  return crus;
}

TnDMClientDataSet& TnTesteModulo::ConferirFatos(const TnFatosEsperados& e) {
  SCOPED_TRACE(e.classe);
  auto& dm = Abrir(e.classe);
  const TnFatosClasse* fatos = dm.FatosClasse();
  if (fatos == nullptr) {
    ADD_FAILURE() << "a classe não tem fatos";
    return dm;
  }
  EXPECT_EQ(fatos->categoria.caminho, e.categoria);
  EXPECT_EQ(fatos->caption, e.caption);
  EXPECT_EQ(fatos->ordem, e.ordem);
  EXPECT_EQ(fatos->direito, e.direito);
  if (e.tipo != 0) {
    EXPECT_EQ(dm.PegarTipoObjeto(), e.tipo);
  }
  if (e.chave != nullptr) {
    EXPECT_EQ(dm.ChavePrimaria(), e.chave);
  }
  return dm;
}

void TnTesteModulo::Selecionar(int empresa, int periodo, std::string_view competDe, std::string_view competAte) {
  TnObjetoParametros parametros{{"CODIGOEMPRESA", TnValor(empresa)},
                                {"CODIGOPERCALCULO", TnValor(periodo)},
                                {"COMPET_MAIORIGUAL", TnValor(competDe)},
                                {"COMPET_MENORIGUAL", TnValor(competAte)}};
  ConfirmarParametrosSelecao(Contexto(), parametros);
}

TnInterlocutorRoteiro& TnTesteModulo::Responder(std::vector<std::string> legendas) {
  roteiro_.reset();
  roteiro_ = std::make_unique<TnEscopoRoteiro>(Contexto(), std::move(legendas));
  return roteiro_->Roteiro();
}

void TnTesteModulo::Semear(std::string_view tabela, const std::map<std::string, TnValor>& colunas) {
  InserirLinhaMinima(Conexao(), tabela, colunas);
}

void TnTesteModulo::Esvaziar(std::initializer_list<std::string_view> tabelas) {
  for (std::string_view t : tabelas) Conexao().Executar("DELETE FROM " + std::string(t));
}

}  // namespace fw::teste
