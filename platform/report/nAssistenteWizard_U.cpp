#include "nAssistenteWizard_U.h"

#include <stdexcept>

#include "nDMPowerParamWizard_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"

namespace report {

using namespace fw;

std::vector<std::string> TnAssistenteWizard::CaptionsPaginas() const {
  std::vector<std::string> captions;
  for (int i = 0; i < wizard_.QuantidadePassos(); ++i) captions.push_back(wizard_.CaptionPasso(i));
  return captions;
}

TnVistaPaginaWizard TnAssistenteWizard::VistaAtual() const {
  TnVistaPaginaWizard vista;
  const int atual = wizard_.PassoAtual();
  if (terminado_ || atual < 0) return vista;
  vista.indice = atual;
  vista.caption = wizard_.CaptionPasso(atual);
  vista.titulo = wizard_.GetTituloWizard().empty() ? vista.caption : wizard_.GetTituloWizard();
  if (!wizard_.PassoDisponivel(atual)) {
    vista.conteudo = TnConteudoPagina::Texto;
    vista.texto.texto = wizard_.MensagemPassoIndisponivel(atual);
  } else if (auto* dm = dynamic_cast<TnDMClientDataSet*>(&wizard_.DMPasso(atual))) {
    vista.conteudo = TnConteudoPagina::Formulario;
    vista.formulario = dm;
  }
  const bool ultimo = wizard_.EhUltimoPasso();
  for (TnBotaoWizard b : kBotoesWizard) {
    TnEstadoBotaoWizard estado{.botao = b};
    switch (b) {
      case TnBotaoWizard::Back:
        estado = {.botao = b, .caption = "Voltar", .visivel = true, .habilitado = atual > 0};
        break;
      case TnBotaoWizard::Next:
        estado = {.botao = b, .caption = "Avançar", .visivel = true, .habilitado = !ultimo};
        break;
      case TnBotaoWizard::Finish:
        estado = {.botao = b, .caption = "Concluir", .visivel = true, .habilitado = ultimo};
        break;
      default:
        break;
    }
    vista.botoes.push_back(estado);
  }
  return vista;
}

bool TnAssistenteWizard::Pressionar(TnBotaoWizard botao) {
  const TnVistaPaginaWizard vista = VistaAtual();
  for (const TnEstadoBotaoWizard& e : vista.botoes)
    if (e.botao == botao && (!e.visivel || !e.habilitado))
      throw EWizard(std::string("O botão ") + NomeBotaoWizard(botao) + " não está disponível nesta página");
  switch (botao) {
    case TnBotaoWizard::Back:
      wizard_.Back();
      return true;
    case TnBotaoWizard::Next:
      wizard_.Next();
      return true;
    case TnBotaoWizard::Finish:
      if (!wizard_.Finish()) return false;
      terminado_ = true;
      return true;
    default:
      throw EWizard(std::string("O botão ") + NomeBotaoWizard(botao) + " não está disponível nesta página");
  }
}

TnDMClientDataSet& TnAssistenteWizard::Cadastro() const {
  const int atual = wizard_.PassoAtual();
  auto* dm = atual < 0 || terminado_ || !wizard_.PassoDisponivel(atual)
                 ? nullptr
                 : dynamic_cast<TnDMClientDataSet*>(&wizard_.DMPasso(atual));
  if (!dm) throw EWizard("A página não tem um cadastro");
  return *dm;
}

void TnAssistenteWizard::IrParaLinha(TnDMClientDataSet& dm, int linha) const {
  TnClientDataSet& ds = dm.nClientDataSet();
  if (linha < 0 || linha >= ds.RecordCount())
    throw std::out_of_range("A página não tem a linha " + std::to_string(linha + 1));
  ds.SetRecNo(linha + 1);
}

// A refusal discards the new row: nothing of it is kept.
bool TnAssistenteWizard::InserirLinhaGrade(const std::vector<std::pair<std::string, std::string>>& valores) {
  TnDMClientDataSet& dm = Cadastro();
  dm.nClientDataSet().Append();
  try {
    for (const auto& [campo, texto] : valores) DigitarCampo(dm, campo, texto);
    dm.Gravar();
  } catch (...) {
    if (dm.nClientDataSet().EmEdicao()) dm.Cancelar();
    throw;
  }
  return true;
}

bool TnAssistenteWizard::EditarCelulaGrade(int linha, const std::string& campo, const std::string& texto) {
  TnDMClientDataSet& dm = Cadastro();
  IrParaLinha(dm, linha);
  dm.nClientDataSet().Edit();
  try {
    DigitarCampo(dm, campo, texto);
    dm.Gravar();
  } catch (...) {
    if (dm.nClientDataSet().EmEdicao()) dm.Cancelar();
    throw;
  }
  return true;
}

bool TnAssistenteWizard::ExcluirLinhaGrade(int linha) {
  TnDMClientDataSet& dm = Cadastro();
  IrParaLinha(dm, linha);
  dm.nClientDataSet().Delete();
  dm.Gravar();
  return true;
}

void TnAssistenteWizard::MarcarCaixa(int pagina, const std::string& caption, bool) {
  throw EWizard("A página " + std::to_string(pagina + 1) + " não tem a caixa " + caption);
}

}  // namespace report
